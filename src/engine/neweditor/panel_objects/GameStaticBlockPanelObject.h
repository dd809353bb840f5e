#pragma once
#include "engine/neweditor/panel_objects/PanelObject.h"

// A palette entry of a wooden, metal or plastic block or the wheel: its item carries the block code.
class GameStaticBlockPanelObject : public PanelObject {
  public:
    GameStaticBlockPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string type);

    void onClick(display::Event* event) override;

    std::string type;
};
