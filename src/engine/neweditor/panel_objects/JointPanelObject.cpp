/*
 * A click stores the entry's joint code as the editor's joint mode and then clears the editor's
 * rope objects; it places nothing, and does nothing while there is no editor.
 */
#include "engine/neweditor/panel_objects/JointPanelObject.h"

#include "engine/neweditor/Editor.h"

JointPanelObject::JointPanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element,
                                   std::string code)
    : PanelObject(std::move(icon), std::move(artClass), std::move(element)), jointCode(std::move(code)) {}

void JointPanelObject::onClick(display::Event*) {
    setJointMode();
}

void JointPanelObject::setJointMode() {
    Editor* editor = Editor::instance;
    if (!editor) return;
    editor->jointMode = jointCode;
    editor->clearRopeObjects();
}
