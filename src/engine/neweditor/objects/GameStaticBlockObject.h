#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// A wooden, metal or plastic block or the wheel (GAME_BLOCK): its block code chooses the shape and
// material in play; the art only shows it. Copies keep the code.
class GameStaticBlockObject : public EditorObject {
  public:
    GameStaticBlockObject(std::shared_ptr<display::Sprite> art, std::string elementName, std::string type);

    std::string blockType;

  protected:
    // angle, x, y, id, type, sprite: never a motor or a flag's attribute.
    ItemElement element() const override;
    std::string copyType() const override { return blockType; }
};
