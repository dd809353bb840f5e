#pragma once
#include "engine/gui/Menu.h"
#include "platform/display/EventDispatcher.h"

#include <memory>

namespace display {
class Event;
}

// The sponsor splash, the first screen: its inner animation plays once; a click on it opens the
// sponsor's main page. At the animation's frame 135 the splash ends itself and the intro follows.
class ZentoraMenu : public Menu {
  public:
    static constexpr int END_FRAME = 135;

    ZentoraMenu();
    ~ZentoraMenu() override;

    void show() override;
    // Ends the splash for good: destroys it and asks Main for the intro.
    void hide() override;
    void update() override;
    void openZentora(display::Event* = nullptr);

    std::shared_ptr<display::MovieClip> mainSprite;

  private:
    void unlisten();

    std::shared_ptr<display::MovieClip> art_;
    display::ListenerId click_ = 0;
};
