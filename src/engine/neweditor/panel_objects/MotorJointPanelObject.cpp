/*
 * A joint entry whose code is fixed to the editor's motor mode; its click is the one it inherits.
 */
#include "engine/neweditor/panel_objects/MotorJointPanelObject.h"

#include "engine/neweditor/Editor.h"

MotorJointPanelObject::MotorJointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass,
                                             std::string element)
    : JointPanelObject(std::move(icon), std::move(artClass), std::move(element), Editor::MOTOR) {}
