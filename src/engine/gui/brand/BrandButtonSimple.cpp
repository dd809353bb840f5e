/*
 * Wires a button's click to its sponsor page and its hover to the cursor. The constructor
 * registers three listeners and keeps their ids; destroy() and the destructor both go through
 * unlisten(), which needs the button to be still held.
 */
#include "engine/gui/brand/BrandButtonSimple.h"

#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"

BrandButtonSimple::BrandButtonSimple(std::shared_ptr<display::SimpleButton> b, int index)
    : BrandButton(index), button(std::move(b)) {
    // Without a button there is nothing to listen to, and the ids stay 0.
    if (!button) return;
    overState = button->overState();
    click_ =
        button->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { doAction(&e); });
    over_ = button->addEventListener(display::MouseEvent::MOUSE_OVER, [this](display::Event&) {
        // Puts back the over state remembered at construction, in case the button's own was
        // changed since.
        if (button) button->setOverState(overState);
        if (CursorManager::instance) CursorManager::instance->setState(CursorManager::GRAB);
    });
    out_ = button->addEventListener(display::MouseEvent::MOUSE_OUT, [](display::Event&) {
        if (CursorManager::instance) CursorManager::instance->setState(CursorManager::STATIC);
    });
}

BrandButtonSimple::~BrandButtonSimple() {
    unlisten();
}

void BrandButtonSimple::doAction(display::Event*) {
    openMyPage();
}

void BrandButtonSimple::unlisten() {
    if (!button) return;
    button->removeEventListener(display::MouseEvent::CLICK, click_);
    button->removeEventListener(display::MouseEvent::MOUSE_OVER, over_);
    button->removeEventListener(display::MouseEvent::MOUSE_OUT, out_);
}

void BrandButtonSimple::destroy() {
    // Listeners go first, while the button is held; after the reset below, the destructor's
    // unlisten() returns at once.
    unlisten();
    GameConst::removeClip(button.get());
    button.reset();
    GuiObject::destroy();
}
