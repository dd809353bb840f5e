#include "engine/gui/MainMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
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
    using Switch = void (Navigation::*)(display::Event*);
    const std::pair<const char*, Switch> actions[] = {{"achievement_menu", &Navigation::loadAchievementMenu},
                                                      {"credits", &Navigation::loadCredits},
                                                      {"newgame", &Navigation::loadLevelChooseMenu},
                                                      {"editor", &Navigation::loadEditor}};
    for (const auto& [name, action] : actions) {
        auto button = ClipLookup::buttonNamed(*sprite, name, ART);
        Switch run = action;
        buttons.push_back(std::make_shared<ButtonSimple>(button, [run](display::Event* e) {
            if (Navigation* main = GameConst::mainGame) (main->*run)(e);
        }));
    }
    BDUtils::deepStop(*ClipLookup::clipNamed(*sprite, "box", ART));
    for (const char* caption : {"play_text", "credits_text", "ach_text", "more_text"})
        localizedClips.push_back(
            std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
    brandButtons.push_back(std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE,
                                                         ClipLookup::clipNamed(*sprite, "brand", ART)));
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(ClipLookup::buttonNamed(*sprite, "more", ART),
                                                               BrandConst::OPEN_MAIN_PAGE));
}
