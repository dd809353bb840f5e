#pragma once
#include "engine/gui/AlphaHideMenu.h"

#include <memory>
#include <vector>

namespace display {
class DisplayObject;
class Event;
} // namespace display

// A story told in slides (the intro and the outro): back and next cross-fade from one slide to the
// neighbouring one, skip goes to the main menu. The art holds the buttons `back`, `next` and `skip`,
// the clips `slide1` to `slideN`, the story's clip `text` (frame k tells slide k, in a child `line`
// with one frame per interface language), the caption `skip_text` and the sponsor clip `brand`.
class SlideMenu : public AlphaHideMenu {
  public:
    static constexpr double SLIDE_FADE_SECONDS = 0.3;

    void update() override;
    void updateLocalization() override;
    void nextSlide(display::Event* = nullptr);
    void prevSlide(display::Event* = nullptr);
    void skipMenu(display::Event* = nullptr);

    std::vector<std::shared_ptr<display::MovieClip>> slides;
    int totalSlides;
    int currentSlide = 0;
    std::shared_ptr<display::MovieClip> textSprite;

  protected:
    SlideMenu(const char* art, int slideCount);

    // Back to the first slide at once, without a fade.
    void showFirstSlide();

  private:
    void changeSlide(int to);
    void endTransfer();

    const char* artName_;
    std::shared_ptr<display::DisplayObject> back_, next_;
};
