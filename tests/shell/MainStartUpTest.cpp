/*
 * Runs Main through start-up on the harness's headless stage: the pre-render with its progress
 * bar, the continue click that starts the game, the sponsor splash and the intro. Services report
 * their calls to the harness's journal, and the first test also snapshots the static engine
 * singletons at chosen entries to pin what exists at that moment. The other tests step frames by
 * hand and compare bar frames, menus, cursors and minute counts with exact values. startGame must
 * have run before MenuManager::instance is dereferenced.
 */
#include "shell/ShellHarness.h"

#include "engine/CursorManager.h"
#include "engine/GameSettings.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/PreloaderGeneratingMenu.h"
#include "engine/gui/ZentoraMenu.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

namespace {

// What start-up has made so far, in a few words.
std::string made(ShellHarness& h) {
    // Needs h.main to be set, so a snapshot can be taken only after makeMain has assigned it.
    Main& m = *h.main;
    std::string s;
    s += m.preRenderScreen() ? "prerender " : "";
    s += ExplosionManager::instance ? "explosions " : "";
    // A world with any gravity other than (0, 300) leaves the word out, so this checks the set-up
    // as well as the existence.
    s += GameConst::world && GameConst::world->gravity() == physics::Vec2(0, 300) ? "world " : "";
    s += GameConst::STAGE == &m && GameConst::mainGame == &m ? "consts " : "";
    s += GuiObject::stage == &m ? "gui " : "";
    s += MenuManager::instance ? "menus " : "";
    s += MenuManager::instance && MenuManager::instance->currentMenu ? "current " : "";
    s += CursorManager::instance ? "cursor " : "";
    s += AchievementManager::instance ? "achievements " : "";
    s += "scores=" + std::to_string(m.scoreArray.size());
    return s;
}

TEST(MainStartUpTest, ServicesAreCreatedInTheirFixedOrder) {
    ShellHarness h;
    std::vector<std::string> snapshots;
    // The harness calls this in the middle of start-up, before the reported call does its work, so
    // a snapshot shows what exists at exactly that point.
    h.onNote = [&](const std::string& what) {
        if (what == "analytics.gameStarted" || what == "record.open Guzzlewump_0.9915" ||
            what == "cursors.register static" || what == "cursors.select grab")
            snapshots.push_back(what + ": " + made(h));
    };
    h.makeMain();
    // The usage ping goes out once, as soon as Main is on the stage.
    EXPECT_EQ(h.usage.pings(), std::vector<std::string>{GameSettings::SITE_ID});
    h.startGame();

    // The six updates are the default three cache tasks of two steps. Every cursor registration
    // comes right after its frames are fetched from the cache.
    const ShellHarness::Journal expected = {"cache.update",
                                            "cache.update",
                                            "cache.update",
                                            "cache.update",
                                            "cache.update",
                                            "cache.update",
                                            "cache.dropLoader",
                                            "cache.initBds",
                                            "analytics.create",
                                            "analytics.gameStarted",
                                            "record.open Guzzlewump_0.9915",
                                            "cache.cursorFrames",
                                            "cursors.register static",
                                            "cache.cursorFrames",
                                            "cursors.register grab",
                                            "cache.cursorFrames",
                                            "cursors.register fist",
                                            "cache.cursorFrames",
                                            "cursors.register fist_end",
                                            "cursors.select static",
                                            "cursors.select grab"};
    EXPECT_EQ(h.journal, expected);
    // Read downwards, the words date the steps: the pre-render screen is gone and the explosions
    // exist before the record is opened, the scores grow from 0 to 35 entries before the first
    // cursor is registered, and the current menu and the achievements appear only after the grab
    // cursor is selected.
    const std::vector<std::string> states = {
        "analytics.gameStarted: prerender scores=0",
        "record.open Guzzlewump_0.9915: explosions scores=0",
        "cursors.register static: explosions world consts gui menus cursor scores=35",
        "cursors.select grab: explosions world consts gui menus cursor scores=35",
    };
    EXPECT_EQ(snapshots, states);
    EXPECT_EQ(made(h), "explosions world consts gui menus current cursor achievements scores=35");
    EXPECT_EQ(MenuManager::instance->currentMenu, MenuManager::instance->zentoraMenu);
    EXPECT_TRUE(MenuManager::instance->zentoraMenu->isShown());
    EXPECT_EQ(Main::numberOfCompletedLevels, 0);
    // The loader art has left the display with the pre-render screen.
    EXPECT_EQ(h.art->parent(), nullptr);
}

TEST(MainStartUpTest, PreRenderBarShowsLastFramesProgressAndContinueComesOnce) {
    ShellHarness h;
    h.makeMain();
    auto bar = h.art->getChildByName<display::MovieClip>("bar");
    auto cacheArt = h.art->getChildByName<display::MovieClip>("cache_art");
    ASSERT_TRUE(bar && cacheArt);
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(cacheArt->visible());
    std::vector<int> frames;
    // Six steps take six frames and the display lags one frame behind, so the button is still
    // hidden before the seventh frame and shows after it.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(h.continueButton()->visible()) << i;
        h.frame();
        frames.push_back(bar->currentFrame());
    }
    // Three tasks of two steps: 0, 33, 66, 100 a frame late; progress 0 shows the first frame.
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 33, 33, 66, 66, 100}));
    EXPECT_TRUE(h.continueButton()->visible());
    // The local pointers keep both clips alive, so their missing parent can still be read.
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(cacheArt->parent(), nullptr);
    // More frames without a click must neither repeat the closing steps of the cache nor start the
    // game.
    for (int i = 0; i < 20; ++i)
        h.frame();
    EXPECT_EQ(std::count(h.journal.begin(), h.journal.end(), "cache.initBds"), 1);
    EXPECT_EQ(std::count(h.journal.begin(), h.journal.end(), "cache.dropLoader"), 1);
    EXPECT_FALSE(h.main->gameStarted());
    h.click(*h.continueButton());
    EXPECT_TRUE(h.main->gameStarted());
    EXPECT_EQ(h.main->preRenderScreen(), nullptr);
}

TEST(MainStartUpTest, ACacheWithoutTasksOffersContinueAtTheFirstFrame) {
    ShellHarness h;
    // Set before makeMain, because the harness builds the cache from this number when Main asks
    // for one.
    h.cacheTasks = 0;
    h.makeMain();
    h.frame();
    EXPECT_TRUE(h.continueButton()->visible());
}

TEST(MainStartUpTest, SplashEndsAtItsFrame135AndTheIntroFollows) {
    ShellHarness h;
    h.startGame();
    MenuManager& menus = *MenuManager::instance;
    // A shared pointer of the test's own keeps the splash readable after the manager has moved on.
    auto splash = menus.zentoraMenu;
    // The splash shows from its frame 1, so 134 more frames bring it to 135.
    for (int i = 0; i < 133; ++i)
        h.frame();
    EXPECT_EQ(menus.currentMenu, splash);
    EXPECT_EQ(h.cursors.selected(), "grab");
    h.frame();
    EXPECT_TRUE(splash->isDestroyed);
    EXPECT_EQ(menus.currentMenu, std::shared_ptr<Menu>(menus.introMenu));
    EXPECT_TRUE(menus.introMenu->isShown());
    EXPECT_EQ(h.cursors.selected(), "static");
}

TEST(MainStartUpTest, ClicksOnTheSplashOpenTheSponsorWithoutEndingIt) {
    ShellHarness h;
    h.startGame();
    h.frame();
    h.stage->mouseMove(350, 300);
    h.stage->mouseDown(350, 300);
    h.stage->mouseUp(350, 300);
    ASSERT_EQ(h.opened.size(), 1u);
    // rfind from position 0 can match only at the very start, so this asks whether the link begins
    // with the sponsor's address, whatever follows it.
    EXPECT_EQ(h.opened[0].rfind(GameSettings::SPONSOR_SITE, 0), 0u);
    EXPECT_FALSE(MenuManager::instance->zentoraMenu->isDestroyed);
}

TEST(MainStartUpTest, PlayTimeIsCountedEveryMinute) {
    ShellHarness h;
    h.startGame();
    EXPECT_EQ(GameConst::timerCount, 0);
    // A frame moves the clock on by 33 ms: this one ends 1 ms before the first minute is up.
    h.clock.advance(60'000 - 34);
    h.frame();
    EXPECT_EQ(GameConst::timerCount, 0);
    h.frame();
    EXPECT_EQ(GameConst::timerCount, 1);
    // Two more minutes pass within one frame, and that single timer update must count both: 1 + 2
    // = 3.
    h.clock.advance(2 * 60'000);
    h.frame();
    EXPECT_EQ(GameConst::timerCount, 3);
}

} // namespace
