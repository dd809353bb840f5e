/*
 * A click places the entry's art in the item layer and gives it to the editor as a GAME_BLOCK item
 * with no mask and the entry's block code; without an editor it does nothing.
 */
#include "engine/neweditor/panel_objects/GameStaticBlockPanelObject.h"

#include "engine/neweditor/Editor.h"

GameStaticBlockPanelObject::GameStaticBlockPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass,
                                                       std::string blockType)
    : PanelObject(std::move(icon), std::move(artClass), "GAME_BLOCK"), type(std::move(blockType)) {}

void GameStaticBlockPanelObject::onClick(display::Event*) {
    if (Editor* editor = Editor::instance) editor->addObject(placeArt(objectClass), textId, nullptr, -1, type);
}
