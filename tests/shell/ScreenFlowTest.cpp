#include "shell/ShellHarness.h"

#include "engine/gui/CreditsMenu.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/LevelChooseButton.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/OutroMenu.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<display::DisplayObject> child(const Menu& menu, const char* name) {
    return menu.sprite->getChildByName(name);
}

std::shared_ptr<Menu> current() {
    return MenuManager::instance->currentMenu;
}

// From the main menu to the credits and back, then, as after the last level, the outro, its slides
// and back to the main menu: every screen leads on and back.
TEST(ScreenFlowTest, TheCreditsAndTheOutroLeadBackToTheMainMenu) {
    ShellHarness h;
    h.startGame();
    h.passSplash();
    MenuManager& menus = *MenuManager::instance;
    ASSERT_EQ(current(), std::shared_ptr<Menu>(menus.introMenu));
    h.click(*child(*menus.introMenu, "skip"));
    ASSERT_EQ(current(), std::shared_ptr<Menu>(menus.mainMenu));

    h.click(*child(*menus.mainMenu, "credits"));
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus.creditsMenu));
    h.frame();
    h.click(*child(*menus.creditsMenu, "back"));
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus.mainMenu));

    h.main->loadOutroMenu();
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus.outroMenu));
    EXPECT_EQ(h.main->level, nullptr);
    h.click(*child(*menus.outroMenu, "next"));
    for (int i = 0; i < 12; ++i)
        h.frame();
    EXPECT_EQ(menus.outroMenu->currentSlide, 1);
    EXPECT_FALSE(child(*menus.outroMenu, "next")->visible());
    h.click(*child(*menus.outroMenu, "skip"));
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus.mainMenu));
    EXPECT_TRUE(menus.mainMenu->isShown());
    EXPECT_FALSE(menus.outroMenu->isShown());
}

// The level choice reads the progress record that start-up loaded; its button plays the level, and
// the screen closes over the new level.
TEST(ScreenFlowTest, TheLevelChoiceShowsTheRecordAndPlaysALevel) {
    ShellHarness h;
    h.writeRecord(R"({"scores": [3, 0, 2]})");
    h.startGame();
    h.passSplash();
    MenuManager& menus = *MenuManager::instance;
    h.main->loadMainMenuFromMenu();
    h.click(*child(*menus.mainMenu, "newgame"));
    ASSERT_EQ(current(), std::shared_ptr<Menu>(menus.chooseMenu));
    LevelChooseMenu& choice = *menus.chooseMenu;
    EXPECT_EQ(choice.starField->text(), "5/105");
    std::string states;
    for (int i = 0; i < 6; ++i)
        states += choice.chooseButtons[static_cast<std::size_t>(i)]->state[0];
    EXPECT_EQ(states, "wuwuud");

    h.click(*choice.chooseButtons[3]->sprite);
    ASSERT_NE(h.main->level, nullptr);
    EXPECT_EQ(h.main->currentLevel, 3);
    EXPECT_EQ(Level::instance, h.main->level.get());
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(choice.isShown());
}

} // namespace
