#pragma once
#include "engine/neweditor/panel_objects/PanelObject.h"

// The terrain-block entry: a click places one stone rectangle, its twin in the terrain mask opening
// a window onto the ground.
class StaticBlockPanelObject : public PanelObject {
  public:
    StaticBlockPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element);

    void onClick(display::Event* event) override;
};
