/*
 * Assembles the achievements screen from one art clip by looking up its children by name: the back
 * button gets a main menu switch and the captions are wrapped for localization.
 */
#include "engine/gui/AchievementMenu.h"

#include "art/Library.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "AchievementMenuSprite";

} // namespace

AchievementMenu::AchievementMenu()
    : AlphaHideMenu(art::Library::instance().createClip(ART), GameConst::SCREEN_W / 2.0, 262) {
    buttons.push_back(
        ButtonSimple::forSwitch(ClipLookup::buttonNamed(*sprite, "back", ART), &Navigation::loadMainMenuFromMenu));
    // Shown while an achievement's icon is under the pointer.
    ClipLookup::clipNamed(*sprite, "info_text", ART)->setVisible(false);
    // These names must match children of the art clip; a new caption needs an entry here to be
    // localized.
    for (const char* caption : {"ach_text", "back_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
}
