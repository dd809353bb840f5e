#pragma once
#include "engine/gui/Menu.h"
#include "platform/display/EventDispatcher.h"

#include <memory>

namespace display {
class Event;
}

// The panel over a paused level. While it is shown, releasing P resumes the level (which closes
// this screen); it has no buttons: the status bar's pause button and the return of the focus after
// a pause that its loss made resume the level too.
class PauseMenu : public Menu {
  public:
    PauseMenu();
    ~PauseMenu() override;

    // Listens for key releases on the stage from now on: not for the release that paused the level,
    // which is still being delivered.
    void show() override;
    void hide() override;
    void destroy() override;

    void onKeyUp(display::Event& event);

  private:
    void unlisten();

    std::weak_ptr<display::EventDispatcher> keys_;
    display::ListenerId keyUp_ = 0;
};
