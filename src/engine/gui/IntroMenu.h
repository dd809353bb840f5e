#pragma once
#include "engine/gui/AlphaHideMenu.h"

#include <memory>
#include <vector>

namespace display {
class Event;
}

// The story told in four slides after the splash: back and next cross-fade between them, skip goes
// to the main menu. The intro keeps the slide it was left on.
class IntroMenu : public AlphaHideMenu {
  public:
    static constexpr double SLIDE_FADE_SECONDS = 0.3;

    IntroMenu();

    void update() override;
    void nextSlide(display::Event* = nullptr);
    void prevSlide(display::Event* = nullptr);
    void skipMenu(display::Event* = nullptr);

    std::vector<std::shared_ptr<display::MovieClip>> slides;
    int totalSlides = 4;
    int currentSlide = 0;
    std::shared_ptr<display::MovieClip> textSprite;

  private:
    void changeSlide(int to);
    void endTransfer();

    std::shared_ptr<display::DisplayObject> back_, next_;
};
