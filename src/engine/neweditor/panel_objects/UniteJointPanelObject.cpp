/*
 * A joint entry whose code is fixed to the editor's unite mode; its click is the one it inherits.
 */
#include "engine/neweditor/panel_objects/UniteJointPanelObject.h"

#include "engine/neweditor/Editor.h"

UniteJointPanelObject::UniteJointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass,
                                             std::string element)
    : JointPanelObject(std::move(icon), std::move(artClass), std::move(element), Editor::UNITE) {}
