/*
 * Exercises what the frame loop does when a level's update throws, then the order of steps in
 * screen switches, the links and the intro. startWith() gives the harness a factory for levels
 * that fail on chosen updates, and the tests run frames and count the builds. A first failure is
 * answered with a fresh build, a failure right after that with the main menu; with strict errors
 * on, the exception leaves the frame instead. The factory has to be set before the level it should
 * supply is loaded.
 */
#include "shell/ShellHarness.h"

#include "engine/CursorManager.h"
#include "engine/GameSettings.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/level/LevelEditorLevel.h"
#include "platform/xml/Element.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A level that throws from its update whenever `fails(update number)` says so.
class ScriptedLevel : public Level {
  public:
    ScriptedLevel(int index, std::function<bool(int)> fails)
        : Level(index, xml::Element("LEVEL")), fails_(std::move(fails)) {}
    void update() override {
        // Counted and scored before the rule is asked, so the first update is number 1 and even a
        // failing one leaves its mark; a score of 0 means that no update has run.
        ++updates;
        score += 1;
        if (fails_(updates)) throw std::runtime_error("the drop fell out of the world");
    }
    int updates = 0;

  private:
    std::function<bool(int)> fails_;
};

// The frame loop's error trap, which the harness leaves off for every other test.
class MainLoopTest : public ::testing::Test {
  protected:
    // The body runs after h has been constructed, so this value replaces whatever the harness
    // chose.
    MainLoopTest() { RunContext::current().strictLevelErrors = false; }

    // Level k built by the shell fails as rule(k) says.
    void startWith(std::function<std::function<bool(int)>(int build)> rule) {
        // The rule is copied into the factory because the harness calls it after startWith() has
        // returned. Builds count from 1, as the counter is raised before the rule is asked.
        h.createLevel = [this, rule](int index) {
            ++built;
            auto level = std::make_shared<ScriptedLevel>(index, rule(built));
            levels.push_back(level);
            return level;
        };
        h.startGame();
        h.passSplash();
    }
    MenuManager& menus() { return *MenuManager::instance; }

    ShellHarness h;
    int built = 0;
    // Shares ownership of the levels built, so that one the game has dropped can still be asked
    // whether it was destroyed.
    std::vector<std::shared_ptr<ScriptedLevel>> levels;
};

TEST_F(MainLoopTest, ALevelThatAlwaysThrowsIsRebuiltOnceThenLeftForTheMainMenu) {
    startWith([](int) { return [](int) { return true; }; });
    h.main->loadLevel(4);
    ::testing::internal::CaptureStderr();
    h.frame();
    // Rebuilt in the same frame: a fresh level of the same index.
    EXPECT_EQ(built, 2);
    ASSERT_TRUE(h.main->level);
    EXPECT_EQ(h.main->level, levels[1]);
    EXPECT_EQ(levels[1]->number, 4);
    // Still 0: the replacement is not updated in the frame that built it.
    EXPECT_EQ(levels[1]->score, 0);
    EXPECT_TRUE(levels[0]->isDestroyed());
    // The replacement throws on its very first update, too soon to earn another build. The thirty
    // frames after it show that nothing more is built.
    h.frame();
    for (int i = 0; i < 30; ++i)
        h.frame();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(h.main->level, nullptr);
    EXPECT_TRUE(levels[1]->isDestroyed());
    EXPECT_EQ(menus().currentMenu, std::shared_ptr<Menu>(menus().mainMenu));
    // The message counts levels from 1, so index 4 is reported as level 5.
    EXPECT_NE(errors.find("level 5 failed: the drop fell out of the world; building it anew"),
              std::string::npos);
    EXPECT_NE(errors.find("back to the main menu"), std::string::npos);
}

TEST_F(MainLoopTest, ALevelThatFailsLongAfterItsRebuildIsRebuiltAgain) {
    struct Case {
        const char* what;
        std::function<std::function<bool(int)>(int)> rule;
        int frames, builds;
    };
    // Each frame is one update, and a fresh build starts updating in the frame after the failure.
    // Failing at update 40 thus adds a build at frames 40, 80, 120, 160 and 200, which makes 6
    // with the first. In the last case the failures fall on frames 1, 32, 63 and 94, which makes
    // 5: thirty good updates are enough to earn another rebuild.
    const std::vector<Case> cases = {
        {"the first build fails once", [](int b) { return [b](int u) { return b == 1 && u == 50; }; }, 120,
         2},
        {"every build fails after 40 updates", [](int) { return [](int u) { return u == 40; }; }, 200, 6},
        {"a rebuild fails on its 31st update",
         [](int b) { return [b](int u) { return u == (b == 1 ? 1 : 31); }; }, 100, 5},
    };
    for (const Case& c : cases) {
        built = 0;
        levels.clear();
        h.createLevel = [this, rule = c.rule](int index) {
            ++built;
            auto level = std::make_shared<ScriptedLevel>(index, rule(built));
            levels.push_back(level);
            return level;
        };
        // The first case starts the game with its factory in place; later ones keep that game and
        // let loadLevel() replace the level still running.
        if (!h.main) {
            h.startGame();
            h.passSplash();
        }
        h.main->loadLevel(2);
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < c.frames; ++i)
            h.frame();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(built, c.builds) << c.what;
        ASSERT_TRUE(h.main->level) << c.what;
        EXPECT_EQ(h.main->level->number, 2) << c.what;
    }
}

TEST_F(MainLoopTest, ABrokenTestLevelGivesWayToTheCatalogueLevel) {
    startWith([](int) { return [](int) { return false; }; });
    h.main->loadLevel(7);
    class BrokenTest : public LevelEditorLevel {
      public:
        BrokenTest() : LevelEditorLevel(xml::Element("LEVEL")) {}
        // A logic_error, where the scripted levels throw runtime_error: the trap has to take both.
        void update() override { throw std::logic_error("no such joint"); }
    };
    // Assigned past loadLevel(), so the game's current level is still 7, and the replacement is
    // built from that index.
    h.main->level = std::make_shared<BrokenTest>();
    ::testing::internal::CaptureStderr();
    h.frame();
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(h.main->level);
    EXPECT_EQ(h.main->level, levels.back());
    EXPECT_EQ(h.main->level->number, 7);
}

TEST_F(MainLoopTest, ALevelThatCannotBeBuiltAnewLeadsToTheMainMenu) {
    bool first = true;
    h.createLevel = [&](int index) -> std::shared_ptr<Level> {
        // The first call builds the level that fails; the second is the rebuild, whose own
        // exception must also stay inside the frame.
        if (!first) throw std::runtime_error("the level XML is damaged");
        first = false;
        return std::make_shared<ScriptedLevel>(index, [](int) { return true; });
    };
    h.startGame();
    h.passSplash();
    h.main->loadLevel(0);
    ::testing::internal::CaptureStderr();
    h.frame();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.main->level, nullptr);
    EXPECT_EQ(menus().currentMenu, std::shared_ptr<Menu>(menus().mainMenu));
    EXPECT_NE(errors.find("could not be built anew: the level XML is damaged"), std::string::npos);
}

TEST_F(MainLoopTest, WithStrictLevelErrorsTheErrorReachesTheCallerAndNothingIsRebuilt) {
    startWith([](int) { return [](int u) { return u == 2; }; });
    RunContext::current().strictLevelErrors = true;
    h.main->loadLevel(3);
    // Update 1 passes; the rule fails update 2, in the next frame.
    h.frame();
    EXPECT_THROW(h.frame(), std::runtime_error);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(h.main->level, levels[0]);
    EXPECT_FALSE(levels[0]->isDestroyed());
}

TEST_F(MainLoopTest, SwitchOrders) {
    startWith([](int) { return [](int) { return false; }; });
    // loadLevel builds the new level before the screen shown until then hides.
    class Probe : public Menu {
      public:
        void hide() override {
            // The flag starts false, so the check below fails both when the level is missing and
            // when hide() is not called at all.
            levelWhenHidden = Main::instance->level != nullptr;
            Menu::hide();
        }
        bool levelWhenHidden = false;
    };
    auto probe = std::make_shared<Probe>();
    menus().show(probe);
    h.main->loadLevel(3);
    EXPECT_TRUE(probe->levelWhenHidden);
    EXPECT_EQ(menus().currentMenu, nullptr);

    // loadMainMenu shows the menu first, then takes the level down.
    class WatchedLevel : public Level {
      public:
        using Level::Level;
        void destroy() override {
            menuShown = MenuManager::instance->mainMenu->isShown();
            Level::destroy();
        }
        bool menuShown = false;
    };
    auto watched = std::make_shared<WatchedLevel>(3, xml::Element("LEVEL"));
    h.main->level = watched;
    h.main->loadMainMenu();
    EXPECT_TRUE(watched->menuShown);
    EXPECT_EQ(h.main->level, nullptr);

    // After the last level the next one is the first, by way of the main menu.
    h.main->loadLevel(34);
    h.main->loadNextLevel();
    EXPECT_EQ(h.main->currentLevel, 0);
    EXPECT_EQ(h.main->level, nullptr);
    EXPECT_EQ(menus().currentMenu, std::shared_ptr<Menu>(menus().mainMenu));
    h.main->loadLevel(5);
    h.main->loadNextLevel();
    EXPECT_EQ(h.main->currentLevel, 6);
    ASSERT_TRUE(h.main->level);
    EXPECT_EQ(h.main->level->number, 6);

    // The editor brings the runtime's own cursor.
    h.main->loadEditor();
    EXPECT_EQ(h.main->level, nullptr);
    EXPECT_EQ(h.cursors.selected(), "");
}

TEST_F(MainLoopTest, LinksOpenTheirSettings) {
    startWith([](int) { return [](int) { return false; }; });
    h.main->moreGames();
    h.main->openWalkthrough();
    h.main->mailto();
    BrandConst::openPage(BrandConst::OPEN_WALKTHROUGH);
    // Five calls give four addresses in the list below, so a page number of 7 opens nothing.
    BrandConst::openPage(7);
    EXPECT_EQ(h.opened, (std::vector<std::string>{GameSettings::MORE_GAMES_URL, GameSettings::WALKTHROUGH_URL,
                                                  GameSettings::CONTACT_MAIL, BrandConst::links()[1]}));
    EXPECT_EQ(BrandConst::links()[1],
              std::string(GameSettings::SPONSOR_SITE) +
                  "/pages/guzzlewump-walkthrough?src=spon&cm=guzzlewump&haref=guzzlewump");
}

TEST_F(MainLoopTest, TheIntroSkipsToTheMainMenuAndItsSlidesStayInRange) {
    startWith([](int) { return [](int) { return false; }; });
    ASSERT_EQ(menus().currentMenu, std::shared_ptr<Menu>(menus().introMenu));
    IntroMenu& intro = *menus().introMenu;
    ASSERT_EQ(intro.totalSlides, 4);
    // Five steps over four slides go past the end, so currentSlide has to stop at 3.
    for (int i = 0; i < 5; ++i)
        intro.nextSlide();
    EXPECT_EQ(intro.currentSlide, 3);
    // These frames let the change of slides play out before visibility is checked.
    for (int i = 0; i < 20; ++i)
        h.frame();
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(intro.slides[static_cast<size_t>(s)]->visible(), s == 3) << s;
    intro.prevSlide();
    EXPECT_EQ(intro.currentSlide, 2);
    auto skip = intro.sprite->getChildByName<display::SimpleButton>("skip");
    h.click(*skip);
    EXPECT_EQ(menus().currentMenu, std::shared_ptr<Menu>(menus().mainMenu));
    EXPECT_FALSE(intro.isShown());
}

} // namespace
