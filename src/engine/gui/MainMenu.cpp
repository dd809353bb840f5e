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

MainMenu::MainMenu()
    : AlphaHideMenu(art::Library::instance().createClip("MainMenuBack"), GameConst::SCREEN_W / 2.0,
                    GameConst::SCREEN_H / 2.0) {
    using Switch = void (Navigation::*)(display::Event*);
    const std::pair<const char*, Switch> actions[] = {{"achievement_menu", &Navigation::loadAchievementMenu},
                                                      {"credits", &Navigation::loadCredits},
                                                      {"newgame", &Navigation::loadLevelChooseMenu},
                                                      {"editor", &Navigation::loadEditor}};
    for (const auto& [name, action] : actions) {
        auto button = sprite->getChildByName<display::SimpleButton>(name);
        if (!button) continue;
        Switch run = action;
        buttons.push_back(std::make_shared<ButtonSimple>(button, [run](display::Event* e) {
            if (Navigation* main = GameConst::mainGame) (main->*run)(e);
        }));
    }
    if (auto box = sprite->getChildByName<display::MovieClip>("box")) BDUtils::deepStop(*box);
    for (const char* caption : {"play_text", "credits_text", "ach_text", "more_text"})
        if (auto clip = sprite->getChildByName<display::MovieClip>(caption))
            localizedClips.push_back(std::make_shared<LocalizedClip>(clip));
    if (auto brand = sprite->getChildByName<display::MovieClip>("brand"))
        brandButtons.push_back(std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE, brand));
    if (auto more = sprite->getChildByName<display::SimpleButton>("more"))
        brandButtons.push_back(std::make_shared<BrandButtonSimple>(more, BrandConst::OPEN_MAIN_PAGE));
}
