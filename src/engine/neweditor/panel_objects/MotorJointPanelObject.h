#pragma once
#include "engine/neweditor/panel_objects/JointPanelObject.h"

// The entry that arms the motor: the next click on an item pins it to the world and turns it.
class MotorJointPanelObject : public JointPanelObject {
  public:
    MotorJointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element);
};
