/*
 * Connects an art button's mouse events to an action and the cursor. The constructor registers
 * three listeners that unlisten removes again; two of them capture this, so they must not outlive
 * the object.
 */
#include "engine/gui/ButtonSimple.h"

#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"

namespace {

void cursor(const char* name) {
    if (CursorManager::instance) CursorManager::instance->setState(name);
}

} // namespace

ButtonSimple::ButtonSimple(std::shared_ptr<display::SimpleButton> b, Action a)
    : button(std::move(b)), action(std::move(a)) {
    // Without an art button no listener is bound, but doAction can still run the action.
    if (!button) return;
    if (display::DisplayObjectContainer* p = button->parent())
        parent = std::static_pointer_cast<display::DisplayObjectContainer>(p->shared());
    // Kept because reset overwrites the button's over look; the next MOUSE_OVER puts this one
    // back.
    overState = button->overState();
    click_ =
        button->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { doAction(&e); });
    over_ = button->addEventListener(display::MouseEvent::MOUSE_OVER, [this](display::Event&) {
        if (button) button->setOverState(overState);
        cursor(CursorManager::GRAB);
    });
    out_ = button->addEventListener(display::MouseEvent::MOUSE_OUT,
                                    [](display::Event&) { cursor(CursorManager::STATIC); });
}

std::shared_ptr<ButtonSimple> ButtonSimple::forSwitch(std::shared_ptr<display::SimpleButton> button, Switch run) {
    return std::make_shared<ButtonSimple>(std::move(button), [run](display::Event* e) {
        // The root is looked up at each click, not when the button is made, so the button may be
        // built before mainGame is set; while it is null a click does nothing.
        if (Navigation* main = GameConst::mainGame) (main->*run)(e);
    });
}

ButtonSimple::~ButtonSimple() {
    unlisten();
}

void ButtonSimple::reset() {
    if (button) button->setOverState(button->upState());
}

void ButtonSimple::doAction(display::Event* event) {
    // A copy: the action may destroy this button (a screen that destroys itself).
    Action run = action;
    if (run) run(event);
}

void ButtonSimple::unlisten() {
    if (!button) return;
    button->removeEventListener(display::MouseEvent::CLICK, click_);
    button->removeEventListener(display::MouseEvent::MOUSE_OVER, over_);
    button->removeEventListener(display::MouseEvent::MOUSE_OUT, out_);
}

void ButtonSimple::destroy() {
    // Must come before button is reset, since unlisten needs it; the destructor's later call then
    // finds null and returns.
    unlisten();
    GameConst::removeClip(button.get());
    button.reset();
    action = nullptr;
    GuiObject::destroy();
}
