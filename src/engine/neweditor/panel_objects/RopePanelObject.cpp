/*
 * A click turns rope mode on, clears the joint mode and stores the entry's rope type before it
 * calls setMode; it places no art, and does nothing without an editor.
 */
#include "engine/neweditor/panel_objects/RopePanelObject.h"

#include "engine/neweditor/Editor.h"

RopePanelObject::RopePanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element,
                                 std::string ropeType)
    : PanelObject(std::move(icon), std::move(artClass), std::move(element)), type(std::move(ropeType)) {}

void RopePanelObject::onClick(display::Event*) {
    Editor* editor = Editor::instance;
    if (!editor) return;
    editor->ropeMode = true;
    editor->jointMode = Editor::NONE;
    editor->ropeType = type;
    editor->setMode(Editor::MODE_ROPE);
}
