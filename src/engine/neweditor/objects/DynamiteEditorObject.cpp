/*
 * Adds a blast radius to the plain editor item and keeps it in step with the panel's explosion
 * stepper. Selecting opens the stepper with the item's radius, an edit comes back through
 * takePanelValue, and the value goes into the written element and into copies.
 */
#include "engine/neweditor/objects/DynamiteEditorObject.h"

#include "engine/neweditor/EditorPanel.h"
#include "platform/ui/NumericStepper.h"

DynamiteEditorObject::DynamiteEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName, double r)
    : EditorObject(std::move(art), std::move(elementName)), radius(r) {}

void DynamiteEditorObject::select() {
    EditorObject::select();
    if (!panel) return;
    panel->explosionStepper->setEnabled(true);
    panel->explosionStepper->setValue(radius);
}

void DynamiteEditorObject::unselect() {
    EditorObject::unselect();
    if (panel) panel->explosionStepper->setEnabled(false);
}

void DynamiteEditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "explosion_val") radius = value;
    else EditorObject::takePanelValue(control, value);
}

ItemElement DynamiteEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.number("radius", radius);
    return e;
}

void DynamiteEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    // A copy of another class is left without the radius.
    if (auto* c = dynamic_cast<DynamiteEditorObject*>(&copy)) c->radius = radius;
}
