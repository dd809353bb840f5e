#include "engine/gui/CreditsMenu.h"
#include "engine/gui/MainMenu.h"

#include "engine/Screen.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace {

using TitleScreensTest = ScreenFixture;

TEST_F(TitleScreensTest, TheMainMenuLeadsEverywhere) {
    build();
    menus->show(menus->mainMenu);
    const std::pair<const char*, const char*> buttons[] = {{"newgame", "loadLevelChooseMenu"},
                                                           {"credits", "loadCredits"},
                                                           {"achievement_menu", "loadAchievementMenu"},
                                                           {"editor", "loadEditor"}};
    for (const auto& [button, call] : buttons) {
        menus->show(menus->mainMenu);
        calls.clear();
        click(*child(*menus->mainMenu, button));
        EXPECT_EQ(calls, std::vector<std::string>{call}) << button;
    }
    // Its more button opens the sponsor's main page alone.
    menus->show(menus->mainMenu);
    click(*child(*menus->mainMenu, "more"));
    EXPECT_EQ(opened, std::vector<std::string>{BrandConst::links()[BrandConst::OPEN_MAIN_PAGE]});
}

// On the credits, one click on more opens two pages: the more-games page, then the sponsor's.
TEST_F(TitleScreensTest, TheCreditsOpenTheirPagesAndLeadBack) {
    build();
    menus->show(menus->creditsMenu);
    click(*child(*menus->creditsMenu, "more"));
    EXPECT_EQ(opened, (std::vector<std::string>{"more games", BrandConst::links()[BrandConst::OPEN_MAIN_PAGE]}));
    click(*child(*menus->creditsMenu, "contact"));
    EXPECT_EQ(opened.back(), "mail");
    click(*child(*menus->creditsMenu, "back"));
    EXPECT_EQ(calls, std::vector<std::string>{"loadMainMenuFromMenu"});
    EXPECT_TRUE(displayed(*menus->mainMenu));
}

// A hidden screen leaves a picture of itself over the stage that fades out in half a second; the
// screen beneath takes clicks at once; hidden again meanwhile, the older picture goes at once.
TEST_F(TitleScreensTest, AFadingPictureLiesOverWhatComesNext) {
    build();
    menus->show(menus->creditsMenu);
    menus->show(menus->mainMenu);
    const std::shared_ptr<display::Bitmap> first = menus->creditsMenu->alphaBitmap;
    ASSERT_TRUE(first);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), first);
    EXPECT_EQ(first->bitmapData()->width(), 700);
    EXPECT_EQ(first->bitmapData()->height(), 525);
    frames(5);
    EXPECT_GT(first->alpha(), 0.2);
    EXPECT_LT(first->alpha(), 1);
    click(*child(*menus->mainMenu, "credits"));
    EXPECT_EQ(calls, std::vector<std::string>{"loadCredits"});
    menus->show(menus->mainMenu);
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_TRUE(menus->creditsMenu->alphaBitmap);
    EXPECT_NE(menus->creditsMenu->alphaBitmap, first);
    frames(16);
    EXPECT_EQ(menus->creditsMenu->alphaBitmap, nullptr);
    EXPECT_EQ(stage->numChildren(), 1); // only the game container is left
}

// Leaving a running level for the main menu, the level's picture fades out over the menu; without a
// level there is nothing to fade.
TEST_F(TitleScreensTest, TheMainMenuFadesOutTheLevelItReplaces) {
    build();
    menus->show(menus->mainMenu);
    EXPECT_EQ(menus->mainMenu->alphaBitmap, nullptr);
    menus->closeCurrent();
    frames(16);
    CountingLevel level;
    Screen view(std::make_shared<display::Sprite>(), 0);
    menus->show(menus->mainMenu);
    ASSERT_TRUE(menus->mainMenu->alphaBitmap);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), menus->mainMenu->alphaBitmap);
    EXPECT_EQ(game->getChildAt(game->numChildren() - 1), menus->mainMenu->container);
    view.destroy();
    level.destroy();
}

} // namespace
