/*
 * Adds one setting, `amount`, to the common item and carries it through the panel's "liquid"
 * stepper, the written element and copies.
 */
#include "engine/neweditor/objects/BarrelEditorObject.h"

#include "engine/neweditor/EditorPanel.h"
#include "platform/ui/NumericStepper.h"

void BarrelEditorObject::select() {
    EditorObject::select();
    if (panel) panel->liquidStepper->setValue(amount);
}

void BarrelEditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "liquid") amount = value;
    else EditorObject::takePanelValue(control, value);
}

ItemElement BarrelEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.number("amount", amount);
    return e;
}

// The base settings are copied first; a copy of another class receives just those.
void BarrelEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    if (auto* c = dynamic_cast<BarrelEditorObject*>(&copy)) c->amount = amount;
}
