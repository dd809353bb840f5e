/*
 * A click makes two instances of the same art at the same place, one in the item layer and one in
 * the editor's terrain mask, and passes both to the editor in one call, which ties the item to its
 * mask.
 */
#include "engine/neweditor/panel_objects/StaticBlockPanelObject.h"

#include "art/Library.h"
#include "engine/neweditor/Editor.h"
#include "platform/display/Sprite.h"

StaticBlockPanelObject::StaticBlockPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass,
                                               std::string element)
    : PanelObject(std::move(icon), std::move(artClass), std::move(element)) {}

void StaticBlockPanelObject::onClick(display::Event*) {
    Editor* editor = Editor::instance;
    if (!editor) return;
    std::shared_ptr<display::Sprite> art = placeArt(objectClass);
    std::shared_ptr<display::Sprite> mask = art::Library::instance().createSprite(objectClass);
    mask->setX(PLACE_X);
    mask->setY(PLACE_Y);
    editor->staticMask->addChild(mask);
    editor->addObject(art, textId, mask, -1, "STONE");
}
