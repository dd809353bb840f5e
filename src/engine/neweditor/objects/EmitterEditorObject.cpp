/*
 * Lets a body that stays upright be handled like a turnable item by redirecting the item's angle
 * to one child clip of its art. Angles read through rotation() come from that child, and angles
 * given to setPos end up on it. The amount and the fire flag go from the panel into the item, and
 * from there into copies and the level element.
 */
#include "engine/neweditor/objects/EmitterEditorObject.h"

#include "engine/GameConst.h"
#include "engine/neweditor/EditorPanel.h"
#include "platform/display/Sprite.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/NumericStepper.h"

#include <algorithm>

namespace {
constexpr const char* HAND = "rhand";
}

EmitterEditorObject::EmitterEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName)
    : EditorObject(std::move(art), std::move(elementName)) {
    // Turned by the hand alone, never with the mouse.
    if (rotateIndicator) {
        GameConst::removeClip(rotateIndicator.get());
        rotateIndicator.reset();
    }
    isFlipable = true;
}

display::DisplayObject* EmitterEditorObject::hand() const {
    // Looked up by name at each call; without art or without this child, rotation() gives 0 and
    // setting the angle does nothing.
    return objectSprite ? objectSprite->getChildByName(HAND).get() : nullptr;
}

double EmitterEditorObject::rotation() const {
    const display::DisplayObject* h = hand();
    return h ? h->rotation() : 0;
}

void EmitterEditorObject::setHandAngle(double angle) {
    if (display::DisplayObject* h = hand()) h->setRotation(angle);
}

void EmitterEditorObject::setPos(double px, double py, double angle) {
    EditorObject::setPos(px, py, 0);
    // An angle of 40 leaves the hand at 14, and -90 leaves it at -28.
    setHandAngle(std::clamp(angle, HAND_MIN, HAND_MAX));
}

void EmitterEditorObject::select() {
    EditorObject::select();
    if (!panel) return;
    panel->liquidStepper->setValue(amount);
    panel->fireProfessorCheckbox->setSelected(isFire);
}

void EmitterEditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "liquid") amount = value;
    else EditorObject::takePanelValue(control, value);
}

void EmitterEditorObject::takePanelFlag(std::string_view control, bool value) {
    if (control == "prof_fire") isFire = value;
}

ItemElement EmitterEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.number("amount", amount).flag("isFire", isFire);
    return e;
}

void EmitterEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    auto* c = dynamic_cast<EmitterEditorObject*>(&copy);
    if (!c) return;
    c->amount = amount;
    c->isFire = isFire;
    // Goes past the clamp in setPos, so a loaded angle of 20 reaches the copy as 20.
    c->setHandAngle(rotation());
}
