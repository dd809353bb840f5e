/*
 * Turns a whole clip into a sponsor link: rolling over it brightens it and sets the grab cursor,
 * rolling out undoes both, and a click opens the page of the stored index. The three listeners
 * capture this, so destroy() and the destructor both remove them through unlisten().
 */
#include "engine/gui/brand/BrandSprite.h"

#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

BrandSprite::BrandSprite(int index, std::shared_ptr<display::MovieClip> clip) : BrandButton(index) {
    sprite = std::move(clip);
    // A null clip leaves the object inert: no listeners, and unlisten() returns early.
    if (!sprite) return;
    sprite->setButtonMode(true);
    // The clip as a whole takes the pointer, never one of its parts.
    sprite->setMouseChildren(false);
    click_ = sprite->addEventListener(display::MouseEvent::CLICK, [this](display::Event&) { openMyPage(); });
    over_ = sprite->addEventListener(display::MouseEvent::ROLL_OVER, [this](display::Event&) {
        if (sprite) sprite->setFilters({activeFilter()});
        if (CursorManager::instance) CursorManager::instance->setState(CursorManager::GRAB);
    });
    out_ = sprite->addEventListener(display::MouseEvent::ROLL_OUT, [this](display::Event&) {
        // The empty list clears whatever filters the clip has, not just the brightening.
        if (sprite) sprite->setFilters({});
        if (CursorManager::instance) CursorManager::instance->setState(CursorManager::STATIC);
    });
}

const display::ColorMatrixFilter& BrandSprite::activeFilter() {
    // Built on first use and shared by the sprites.
    static const display::ColorMatrixFilter filter = GameConst::getAdjustColorFilter(8, 8, 8, 0);
    return filter;
}

BrandSprite::~BrandSprite() {
    unlisten();
}

void BrandSprite::unlisten() {
    if (!sprite) return;
    sprite->removeEventListener(display::MouseEvent::CLICK, click_);
    sprite->removeEventListener(display::MouseEvent::ROLL_OVER, over_);
    sprite->removeEventListener(display::MouseEvent::ROLL_OUT, out_);
}

void BrandSprite::destroy() {
    // Done before the base class's clean-up, while sprite is still held.
    unlisten();
    GuiObject::destroy();
}
