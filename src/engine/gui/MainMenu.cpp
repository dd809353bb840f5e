/*
 * Assembles the title screen from one library clip: buttons leading to Navigation methods, the
 * language flags, the captions and the sponsor's widgets. Beyond that it adds two steps to its
 * base: show first fades a picture of the screen if a level is still set, and destroy releases the
 * language block, which is in none of the base's lists.
 */
#include "engine/gui/MainMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/Screen.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LanguageBlock.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "engine/level/Level.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "MainMenuBack";

} // namespace

MainMenu::MainMenu()
    : AlphaHideMenu(art::Library::instance().createClip(ART), GameConst::SCREEN_W / 2.0,
                    GameConst::SCREEN_H / 2.0) {
    // Pairs a button's name in the art with the Navigation method it leads to. The loop below
    // looks each name up in the clip, so a new entry needs a button of that name there.
    const std::pair<const char*, ButtonSimple::Switch> actions[] = {
        {"achievement_menu", &Navigation::loadAchievementMenu},
        {"credits", &Navigation::loadCredits},
        {"newgame", &Navigation::loadLevelChooseMenu},
        {"editor", &Navigation::loadEditor}};
    for (const auto& [name, run] : actions)
        buttons.push_back(ButtonSimple::forSwitch(ClipLookup::buttonNamed(*sprite, name, ART), run));
    BDUtils::deepStop(*ClipLookup::clipNamed(*sprite, "box", ART));
    localBlock = std::make_shared<LanguageBlock>(ClipLookup::clipNamed(*sprite, "local_block", ART));
    // Each caption takes the current language as it is built; the list lets updateLocalization
    // switch them later.
    for (const char* caption : {"play_text", "credits_text", "ach_text", "more_text", "editor_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
    brandButtons.push_back(
        std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE, ClipLookup::clipNamed(*sprite, "brand", ART)));
    // Here `more` gets only the sponsor's page, while a result screen also binds it to moreGames.
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(ClipLookup::buttonNamed(*sprite, "more", ART),
                                                               BrandConst::OPEN_MAIN_PAGE));
}

void MainMenu::show() {
    // The status bar's menu button shows the menu before the level goes; from a result screen the
    // level is gone already and there is nothing to fade.
    if (Level::instance && Screen::instance && Screen::instance->sprite) showAlphaBitmap(*Screen::instance->sprite);
    AlphaHideMenu::show();
}

void MainMenu::destroy() {
    // The block's clip is a child of the art, so the block goes before the base's destroy.
    if (localBlock) localBlock->destroy();
    localBlock.reset();
    AlphaHideMenu::destroy();
}
