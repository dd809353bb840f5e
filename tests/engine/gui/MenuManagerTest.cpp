#include "engine/gui/MenuManager.h"

#include "art/Library.h"

#include "engine/gui/CreditsMenu.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/LevelResultMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/OutroMenu.h"
#include "engine/gui/ZentoraMenu.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/level/Level.h"
#include "engine/neweditor/Editor.h"

#include <gtest/gtest.h>

namespace {

// A result screen whose curtain is "running" while `animating` is set.
class FakeResultMenu : public LevelResultMenu {
  public:
    FakeResultMenu() : LevelResultMenu(art::Library::instance().createClip("NextLevelMenuNew"), "WinSound") {}
    bool mustBeUpdated() const override { return animating; }
    void update() override { ++updates; }
    bool animating = false;
    int updates = 0;
};

using MenuManagerTest = ScreenFixture;

TEST_F(MenuManagerTest, BuildsEveryScreenOnceAndShowsNothing) {
    build();
    EXPECT_EQ(MenuManager::instance, menus.get());
    EXPECT_EQ(menus->currentMenu, nullptr);
    EXPECT_EQ(game->numChildren(), 0);
    for (const Menu* m : {static_cast<Menu*>(menus->outroMenu.get()), static_cast<Menu*>(menus->mainMenu.get()),
                          static_cast<Menu*>(menus->introMenu.get()), static_cast<Menu*>(menus->chooseMenu.get()),
                          static_cast<Menu*>(menus->creditsMenu.get()), static_cast<Menu*>(menus->editor.get()),
                          static_cast<Menu*>(menus->zentoraMenu.get())})
        ASSERT_NE(m, nullptr);
    // The relocalization list: the nine screens in their order, never the editor or the splash.
    const std::vector<std::shared_ptr<Menu>> expected{menus->outroMenu,     menus->mainMenu,  menus->introMenu,
                                                      menus->chooseMenu,    menus->achievementMenu,
                                                      menus->nextLevelMenu, menus->creditsMenu, menus->retryMenu,
                                                      menus->pauseMenu};
    EXPECT_EQ(menus->menus, expected);
}

// The splash plays silently (no sound manager yet); the intro that follows sounds once; a screen
// shown after another puts itself on top and then hides the one before; the result screens are
// silent; showing the current screen again changes nothing and plays nothing.
TEST_F(MenuManagerTest, ShowOrderAndTheChangeSound) {
    build();
    menus->show(menus->zentoraMenu);
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->zentoraMenu));
    startSound();
    frames(ZentoraMenu::END_FRAME);
    EXPECT_EQ(calls, std::vector<std::string>{"loadIntroMenu"});
    EXPECT_TRUE(menus->zentoraMenu->isDestroyed);
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->introMenu));
    EXPECT_EQ(played("MenuChangeSound"), 1);

    menus->show(menus->mainMenu);
    EXPECT_TRUE(displayed(*menus->mainMenu));
    EXPECT_FALSE(displayed(*menus->introMenu));
    EXPECT_EQ(played("MenuChangeSound"), 2);

    menus->show(menus->mainMenu);
    EXPECT_TRUE(displayed(*menus->mainMenu));
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->mainMenu));
    EXPECT_EQ(played("MenuChangeSound"), 2);

    auto won = std::make_shared<FakeResultMenu>();
    menus->nextLevelMenu = won;
    menus->show(won);
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(won));
    EXPECT_EQ(played("MenuChangeSound"), 2);
    // A shown splash that ended is gone for good: showing it does nothing.
    menus->show(menus->zentoraMenu);
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(won));
}

TEST_F(MenuManagerTest, EachShowingOfTheEditorIsAFreshEditor) {
    build();
    const std::shared_ptr<Editor> first = menus->editor;
    menus->show(menus->editor);
    const std::shared_ptr<Editor> shown = menus->editor;
    EXPECT_NE(shown, first);
    EXPECT_TRUE(first->isDestroyed);
    EXPECT_EQ(Editor::instance, shown.get());
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(shown));
    EXPECT_TRUE(displayed(*shown));

    // Shown again straight away: another fresh one takes its place, the old one leaves the display.
    menus->show(menus->editor);
    EXPECT_NE(menus->editor, shown);
    EXPECT_TRUE(shown->isDestroyed);
    EXPECT_EQ(game->numChildren(), 1);
    EXPECT_TRUE(displayed(*menus->editor));

    // Once its open menu is closed for a new level, its button leads back to the main menu.
    click(*menus->editor->openMenu->getChildByName("newL"));
    click(*child(*menus->editor, "menu"));
    EXPECT_EQ(calls, std::vector<std::string>{"loadMainMenu"});
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->mainMenu));
}

// A result screen is updated once a frame while it is current, and, once it is not, only while its
// curtain or panel still shows.
TEST_F(MenuManagerTest, AResultScreenIsUpdatedWhileItStillAnimates) {
    build();
    auto won = std::make_shared<FakeResultMenu>(), lost = std::make_shared<FakeResultMenu>();
    menus->nextLevelMenu = won;
    menus->retryMenu = lost;
    menus->show(won);
    frames(2);
    EXPECT_EQ(won->updates, 2);
    won->animating = true;
    frame();
    EXPECT_EQ(won->updates, 3); // current: once, never twice
    menus->closeCurrent();      // a level starts beneath it
    frames(2);
    EXPECT_EQ(won->updates, 5);
    won->animating = false;
    lost->animating = true;
    frames(3);
    EXPECT_EQ(won->updates, 5);
    EXPECT_EQ(lost->updates, 3);
}

// Every screen of the relocalization list shows the new language, displayed or not, and so do the
// captions of a level that exists at that moment.
TEST_F(MenuManagerTest, ALanguageChangeRelocalizesEveryScreenAndTheLevel) {
    build();
    CountingLevel level;
    menus->show(menus->mainMenu);
    LocalizedClip::currentLanguage = LocalizedClip::RUSSIAN;
    menus->onLanguageChange();
    EXPECT_EQ(level.relocalized, 1);
    int captions = 0;
    for (const std::shared_ptr<Menu>& m : menus->menus) {
        if (!m) continue;
        for (const auto& clip : m->localizedClips) {
            EXPECT_EQ(clip->sprite->currentFrame(), LocalizedClip::RUSSIAN);
            ++captions;
        }
    }
    // Main menu 5, intro and outro 1 each, level choice 2, credits 5, achievements 2, the won panel 5,
    // the lost panel 4, pause 2.
    EXPECT_EQ(captions, 27);
    // The splash and the editor are left as they are.
    EXPECT_TRUE(menus->editor->localizedClips.front()->sprite->currentFrame() != LocalizedClip::RUSSIAN);
    level.destroy();
}

} // namespace
