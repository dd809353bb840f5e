#include "engine/neweditor/objects/GameStaticBlockObject.h"

#include "engine/neweditor/Editor.h"

GameStaticBlockObject::GameStaticBlockObject(std::shared_ptr<display::Sprite> art, std::string elementName,
                                             std::string type)
    : EditorObject(std::move(art), std::move(elementName)), blockType(std::move(type)) {}

std::shared_ptr<EditorObject> GameStaticBlockObject::copyObject() {
    if (parentObject || !Editor::instance) return nullptr;
    std::shared_ptr<display::Sprite> copy = placeCopyOfArt();
    return copy ? Editor::instance->addObject(copy, textId, nullptr, -1, blockType) : nullptr;
}

ItemElement GameStaticBlockObject::element() const {
    ItemElement e(textId);
    e.number("angle", rotation()).number("x", x()).number("y", y()).text("id", std::to_string(id));
    e.text("type", blockType).text("sprite", artClass());
    return e;
}
