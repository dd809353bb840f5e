#include "engine/neweditor/Editor.h"

#include "art/Library.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "platform/display/MovieClip.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "EditorWorkbenchSprite";

} // namespace

Editor* Editor::instance = nullptr;

Editor::Editor() : Menu(art::Library::instance().createClip(ART)) {
    instance = this;
    buttons.push_back(ButtonSimple::forSwitch(ClipLookup::buttonNamed(*sprite, "menu", ART), &Navigation::loadMainMenu));
    for (const char* caption : {"menu_text", "info_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
}

Editor::~Editor() {
    if (instance == this) instance = nullptr;
}
