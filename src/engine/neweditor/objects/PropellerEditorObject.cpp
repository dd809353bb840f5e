/*
 * Keeps a fan's wind reach as a percentage and shows it as the height of the art's wind field. The
 * panel's slider writes the percentage, update turns it into a height, and the saved element and
 * copies carry the percentage itself.
 */
#include "engine/neweditor/objects/PropellerEditorObject.h"

#include "engine/neweditor/EditorPanel.h"
#include "platform/display/MovieClip.h"
#include "platform/ui/Slider.h"

PropellerEditorObject::PropellerEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName)
    : EditorObject(std::move(art), std::move(elementName)) {
    if (!objectSprite) return;
    // The blades and the field give up the mouse, so neither is a target of its own on top of the
    // fan.
    if (auto trans = objectSprite->getChildByName<display::Sprite>("trans")) {
        if (auto blades = trans->getChildByName<display::MovieClip>("base")) blades->stop();
        trans->setMouseEnabled(false);
        trans->setMouseChildren(false);
    }
    if (auto field = objectSprite->getChildByName("field")) field->setMouseEnabled(false);
}

void PropellerEditorObject::select() {
    EditorObject::select();
    if (panel) panel->propellerSlider->setValue(distance);
}

void PropellerEditorObject::update() {
    EditorObject::update();
    if (!objectSprite) return;
    if (auto field = objectSprite->getChildByName("field")) {
        // A distance of 30 gives 800 * 30 / 100 = 240. At 0 the field is hidden and keeps its last
        // height.
        const double height = MAX_DISTANCE * distance / 100;
        field->setVisible(height > 0);
        if (height > 0) field->setHeight(height);
    }
}

void PropellerEditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "propeller_slider") distance = value;
    else EditorObject::takePanelValue(control, value);
}

ItemElement PropellerEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.number("distance", distance);
    return e;
}

void PropellerEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    // A copy of another class keeps just what the base gave it.
    if (auto* c = dynamic_cast<PropellerEditorObject*>(&copy)) c->distance = distance;
}
