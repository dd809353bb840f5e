#pragma once
#include "engine/neweditor/panel_objects/PanelObject.h"

// A joint entry: a click arms its joint mode (a pivot, a weld, uniting or a motor) for the next
// click on an item, and ends rope mode, abandoning a rope begun.
class JointPanelObject : public PanelObject {
  public:
    JointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element,
                     std::string jointCode);

    void onClick(display::Event* event) override;
    void setJointMode();

    std::string jointCode;
};
