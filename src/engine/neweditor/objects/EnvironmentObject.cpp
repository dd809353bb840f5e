/*
 * Writes a scenery item as its angle, place, id and type, the type being the art's class name as
 * read once at construction.
 */
#include "engine/neweditor/objects/EnvironmentObject.h"

EnvironmentObject::EnvironmentObject(std::shared_ptr<display::Sprite> art, std::string elementName)
    : EditorObject(std::move(art), std::move(elementName)), classType(artClass()) {}

ItemElement EnvironmentObject::element() const {
    ItemElement e(textId);
    e.number("angle", rotation()).number("x", x()).number("y", y()).text("id", std::to_string(id));
    e.text("type", classType);
    return e;
}
