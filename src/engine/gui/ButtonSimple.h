#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/display/EventDispatcher.h"

#include <functional>
#include <memory>

class Navigation;

namespace display {
class DisplayObject;
class Event;
class SimpleButton;
} // namespace display

// A screen button: binds an art button to an action run on its click. The pointer over it shows
// the open hand, leaving it the idle pointer.
class ButtonSimple : public GuiObject {
  public:
    // The click event, or nullptr when the action is run directly.
    using Action = std::function<void(display::Event*)>;

    // A screen-loading switch of the application root, as buttons are bound to them.
    using Switch = void (Navigation::*)(display::Event*);

    ButtonSimple(std::shared_ptr<display::SimpleButton> button, Action action);
    ~ButtonSimple() override;

    // A button whose click asks the application root (GameConst::mainGame) for the switch.
    static std::shared_ptr<ButtonSimple> forSwitch(std::shared_ptr<display::SimpleButton> button, Switch run);

    // Shows the up look in place of the over look until the pointer next comes over the button, so
    // a button under the pointer when its screen shows looks idle.
    void reset();
    void doAction(display::Event* event = nullptr);
    void destroy() override;

    std::shared_ptr<display::SimpleButton> button;
    Action action;
    std::shared_ptr<display::DisplayObject> overState;

  private:
    void unlisten();

    display::ListenerId click_ = 0, over_ = 0, out_ = 0;
};
