#pragma once
#include "engine/neweditor/panel_objects/JointPanelObject.h"

// The entry that arms uniting: the next click on a terrain block takes in the terrain block under it.
class UniteJointPanelObject : public JointPanelObject {
  public:
    UniteJointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element);
};
