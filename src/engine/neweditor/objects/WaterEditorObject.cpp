/*
 * Lets a liquid rectangle be resized by pulling a handle and saves the result as two scales.
 * Pressing the handle sets isScaling, and while it is set update turns the pointer's position into
 * scales that setScale applies. setScale also moves the handles to the new corners, so copies go
 * through it too. Releasing the button, on the handle or elsewhere, or pressing Esc ends the pull.
 */
#include "engine/neweditor/objects/WaterEditorObject.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <numbers>

namespace {
constexpr const char* SCALE_HANDLE_ART = "ScaleIndicator";
}

WaterEditorObject::WaterEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName)
    : EditorObject(std::move(art), std::move(elementName)) {
    if (!objectSprite) return;
    // The start size is the reference for later pulls. Without art no handle is made, and setScale
    // returns early in the same case.
    const display::Rectangle box = objectSprite->getRect(sprite.get());
    startWidth = box.width;
    startHeight = box.height;
    scaleIndicator = art::Library::instance().createSprite(SCALE_HANDLE_ART);
    scaleIndicator->setButtonMode(true);
    scaleIndicator->setX(startWidth / 2);
    scaleIndicator->setY(-startHeight / 2);
    sprite->addChild(scaleIndicator);
    scaleDown_ = scaleIndicator->addEventListener(display::MouseEvent::MOUSE_DOWN,
                                                  [this](display::Event&) { enableScaling(); });
    scaleUp_ = scaleIndicator->addEventListener(display::MouseEvent::MOUSE_UP,
                                                [this](display::Event&) { disableScaling(); });
}

void WaterEditorObject::setScale(double sx, double sy) {
    if (!objectSprite) return;
    objectSprite->setScaleX(sx);
    objectSprite->setScaleY(sy);
    const display::Rectangle box = objectSprite->getRect(sprite.get());
    // The box has no sign, so the scales' signs choose the corners. With both positive the scale
    // handle goes to (+w/2, +h/2) and the rotate handle to (+w/2, -h/2).
    const double hx = sx > 0 ? 1 : -1, vy = sy > 0 ? -1 : 1;
    if (rotateIndicator) {
        rotateIndicator->setX(hx * box.width / 2);
        rotateIndicator->setY(vy * box.height / 2);
    }
    scaleIndicator->setX(hx * box.width / 2);
    scaleIndicator->setY(-vy * box.height / 2);
}

void WaterEditorObject::update() {
    EditorObject::update();
    // A start size of zero would be a divisor below.
    if (!sprite || !isScaling || startWidth == 0 || startHeight == 0) return;
    const display::Stage* stage = sprite->stage();
    if (!stage) return;
    const display::Point origin = sprite->localToGlobal({0, 0});
    // Undoes the item's rotation, so the pointer is measured along the rectangle's own sides.
    const double r = -sprite->rotation() * std::numbers::pi / 180;
    const double dx = stage->mouseX() - origin.x, dy = stage->mouseY() - origin.y;
    const double lx = dx * std::cos(r) - dy * std::sin(r), ly = dx * std::sin(r) + dy * std::cos(r);
    // The pointer marks half the size from the centre: at 90 with a start width of 120 the scale
    // is 2 * 90 / 120 = 1.5. Scales are set afresh and not multiplied, so updates don't build up.
    setScale(2 * lx / startWidth, 2 * ly / startHeight);
}

void WaterEditorObject::onEscPress() {
    EditorObject::onEscPress();
    isScaling = false;
}

void WaterEditorObject::onMouseUpGlobal() {
    EditorObject::onMouseUpGlobal();
    // Needed for a release away from the handle, which its own listener does not hear.
    isScaling = false;
}

void WaterEditorObject::destroy() {
    // The listeners capture `this`, so they are removed before the base tears the item down.
    if (scaleIndicator) {
        scaleIndicator->removeEventListener(display::MouseEvent::MOUSE_DOWN, scaleDown_);
        scaleIndicator->removeEventListener(display::MouseEvent::MOUSE_UP, scaleUp_);
    }
    EditorObject::destroy();
}

ItemElement WaterEditorObject::element() const {
    ItemElement e = EditorObject::element();
    if (objectSprite) e.number("scaleX", objectSprite->scaleX()).number("scaleY", objectSprite->scaleY());
    return e;
}

void WaterEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    // Goes through setScale so that the copy's handles move to its corners as well.
    if (auto* c = dynamic_cast<WaterEditorObject*>(&copy); c && objectSprite)
        c->setScale(objectSprite->scaleX(), objectSprite->scaleY());
}
