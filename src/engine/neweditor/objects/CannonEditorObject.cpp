/*
 * Adds a barrel angle and an amount to the common item, and carries both through the panel, the
 * written element and copies.
 */
#include "engine/neweditor/objects/CannonEditorObject.h"

#include "engine/neweditor/EditorPanel.h"
#include "platform/display/Sprite.h"
#include "platform/ui/NumericStepper.h"

void CannonEditorObject::select() {
    EditorObject::select();
    if (!panel) return;
    panel->cannonAngleStepper->setValue(mainAngle);
    panel->liquidStepper->setValue(amount);
}

// The angle is applied to the art's "main" child on each update, so takePanelValue only has to
// store it; art without that child is left as it is.
void CannonEditorObject::update() {
    EditorObject::update();
    if (!objectSprite) return;
    if (auto barrel = objectSprite->getChildByName("main")) barrel->setRotation(mainAngle);
}

// Names not handled here must reach the base class, or the common steppers would stop working for
// this item.
void CannonEditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "cannon_angle_val") mainAngle = value;
    else if (control == "liquid") amount = value;
    else EditorObject::takePanelValue(control, value);
}

ItemElement CannonEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.number("mainAngle", mainAngle).number("amount", amount);
    return e;
}

void CannonEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    auto* c = dynamic_cast<CannonEditorObject*>(&copy);
    if (!c) return;
    c->mainAngle = mainAngle;
    c->amount = amount;
}
