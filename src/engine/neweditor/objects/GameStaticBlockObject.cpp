/*
 * Writes a block with its stored code as the type and its art's class as the sprite, on a fresh
 * element rather than on the base's.
 */
#include "engine/neweditor/objects/GameStaticBlockObject.h"

GameStaticBlockObject::GameStaticBlockObject(std::shared_ptr<display::Sprite> art, std::string elementName,
                                             std::string type)
    : EditorObject(std::move(art), std::move(elementName)), blockType(std::move(type)) {}

ItemElement GameStaticBlockObject::element() const {
    ItemElement e(textId);
    e.number("angle", rotation()).number("x", x()).number("y", y()).text("id", std::to_string(id));
    e.text("type", blockType).text("sprite", artClass());
    return e;
}
