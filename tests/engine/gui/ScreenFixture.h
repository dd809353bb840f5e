#pragma once
#include "engine/CursorManager.h"
#include "engine/FakeArtCache.h"
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/Navigation.h"
#include "engine/RunContext.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/gui/AchievementMenu.h"
#include "engine/gui/CreditsMenu.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/LevelResultMenu.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/Menu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/NextLevelMenu.h"
#include "engine/gui/OutroMenu.h"
#include "engine/gui/PauseMenu.h"
#include "engine/gui/RetryMenu.h"
#include "engine/gui/StatusBar.h"
#include "engine/level/GameLevel.h"
#include "engine/level/LevelScreenObject.h"
#include "engine/tutorial/Tutorial.h"
#include "engine/tutorial/TutorialManager.h"
#include "engine/gui/ZentoraMenu.h"
#include "engine/level/Level.h"
#include "engine/neweditor/Editor.h"
#include "game/sound/SoundFixture.h"
#include "platform/app/RecordingCursors.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/World.h"
#include "platform/system/Links.h"
#include "platform/system/Random.h"
#include "platform/system/SystemLanguage.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/xml/Element.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A level that counts how often its captions were relocalized.
class CountingLevel : public Level {
  public:
    CountingLevel() : Level(0, xml::Element("LEVEL")) {}
    void updateLocalization() override { ++relocalized; }
    int relocalized = 0;
};

// The screens on a headless stage, with the application root played by a recorder: each switch is
// written to `calls` and, like Main, asks the menu manager for its screen. Pages opened (the
// sponsor's links and the root's own pages) go to `opened`, in order. The player's progress is a
// plain list of best stars. A sound manager on the null device plays the menus' effects from a
// small library of its own, so the effects played can be counted.
class ScreenFixture : public SoundFixture {
  public:
    class Root : public Navigation, public GameProgress {
      public:
        explicit Root(ScreenFixture& f) : f_(f) {}

        void loadLevel(int index) override {
            note("loadLevel " + std::to_string(index));
            build(index);
        }
        void retryLevel(display::Event*) override {
            note("retryLevel");
            if (makeLevel) build(currentLevel);
        }
        void loadNextLevel(display::Event*) override {
            note("loadNextLevel");
            if (makeLevel) build(currentLevel + 1);
        }
        void clearLevel() override {
            note("clearLevel");
            clear();
        }
        void loadMainMenu(display::Event*) override {
            show("loadMainMenu", menus().mainMenu);
            clear();
        }
        void loadMainMenuFromMenu(display::Event*) override { show("loadMainMenuFromMenu", menus().mainMenu); }
        void loadIntroMenu(display::Event*) override { show("loadIntroMenu", menus().introMenu); }
        void loadOutroMenu(display::Event*) override {
            clear();
            show("loadOutroMenu", menus().outroMenu);
        }
        void loadLevelChooseMenu(display::Event*) override { show("loadLevelChooseMenu", menus().chooseMenu); }
        void loadAchievementMenu(display::Event*) override { show("loadAchievementMenu", menus().achievementMenu); }
        void loadCredits(display::Event*) override { show("loadCredits", menus().creditsMenu); }
        void loadNextLevelMenu() override { show("loadNextLevelMenu", menus().nextLevelMenu); }
        void loadRetryMenu() override { show("loadRetryMenu", menus().retryMenu); }
        void loadEditor(display::Event*) override { show("loadEditor", menus().editor); }
        void showPauseMenu() override { show("showPauseMenu", menus().pauseMenu); }
        void closeCurrentMenu() override {
            note("closeCurrentMenu");
            MenuManager::instance->closeCurrent();
        }
        void moreGames(display::Event*) override { f_.opened.push_back("more games"); }
        void openWalkthrough(display::Event*) override { f_.opened.push_back("walkthrough"); }
        void mailto(display::Event*) override { f_.opened.push_back("mail"); }

        std::vector<double>& scores() override { return scoreArray; }
        int completedLevels() const override { return completed; }
        void updateNumberOfCompletedLevels() override {
            completed = 0;
            for (std::size_t i = 0; i < scoreArray.size() && i < 35; ++i)
                if (scoreArray[i] != 0) ++completed;
        }
        double totalStars() const override {
            double sum = 0;
            for (double s : scoreArray)
                sum += s;
            return sum;
        }
        // Each save keeps the best stars it wrote.
        bool saveData() override {
            saved.push_back(scoreArray);
            return true;
        }

        std::vector<double> scoreArray = std::vector<double>(35, 0.0);
        int completed = 35;
        std::vector<std::vector<double>> saved;

        // When set, levels are built as Main builds them: loading, restarting and going on build a
        // level of the index anew (the one before destroyed first, then the current screen closed);
        // clearing, the main menu and the outro destroy it.
        std::function<std::shared_ptr<Level>(int)> makeLevel;
        std::shared_ptr<Level> level;
        int currentLevel = 0;

      private:
        void build(int index) {
            if (makeLevel) {
                clear();
                currentLevel = index;
                level = makeLevel(index);
            }
            if (MenuManager::instance) MenuManager::instance->closeCurrent();
        }
        void clear() {
            if (!level) return;
            std::shared_ptr<Level> old = std::move(level);
            old->destroy();
        }
        MenuManager& menus() { return *MenuManager::instance; }
        template <class T> void show(const std::string& call, const std::shared_ptr<T>& menu) {
            note(call);
            MenuManager::instance->show(menu);
        }
        void note(const std::string& call) { f_.calls.push_back(call); }
        ScreenFixture& f_;
    };

    void SetUp() override {
        SoundFixture::SetUp();
        for (const char* name : {"MenuChangeSound", "SlideSound", "WinSound", "FailSound2", "AchievementSound"})
            library.add(sound(name, 60000, 100));
        stage->addChild(game);
        cache.initBds();
        cursorManager = std::make_unique<CursorManager>(cursors, cache);
    }

    void TearDown() override {
        if (root.level) root.level->destroy();
        root.level.reset();
        achievements.reset();
        menus.reset();
        manager.reset();
        cursorManager.reset();
    }

    // Levels from now on are catalogue levels built from `levelXml` whatever their index, with the
    // status bar and the tutorial hints that the screens make, as Main makes them.
    void playLevels(const xml::Element& levelXml = xml::Element("LEVEL")) {
        RunContext::current().makeStatusBar = [] { return std::shared_ptr<LevelScreenObject>(std::make_shared<StatusBar>()); };
        RunContext::current().makeTutorial = [](int index) {
            return std::shared_ptr<LevelScreenObject>(TutorialManager::getTutorial(index));
        };
        root.makeLevel = [levelXml](int index) { return std::make_shared<GameLevel>(index, levelXml); };
    }
    Level& level() { return *root.level; }
    StatusBar& bar() { return dynamic_cast<StatusBar&>(*root.level->statusbar); }
    // A key released (and pressed before), as the window sends it.
    void key(int code) {
        stage->keyDown(code, 0, false, false, false);
        stage->keyUp(code, 0, false, false, false);
    }

    // Builds every screen, with the system language of `locale`.
    void build(const std::string& locale = "en-US") {
        locales = {locale};
        menus = std::make_unique<MenuManager>();
    }
    // The sound manager exists from the intro on.
    void startSound() { start(); }

    // Effects of that name started and still playing.
    int played(const std::string& name) {
        if (!manager) return 0;
        int n = 0;
        for (const auto& fx : manager->fxChannels())
            if (fx->sound() == library.sound(name)) ++n;
        return n;
    }

    // One displayed frame: timers and tweens, then the stage's frame and, as Main runs them, the
    // menu manager's update, the achievements' and the level's.
    void frame() {
        clock.advance(33);
        timers.update();
        tweens.update(1.0 / 30);
        stage->advanceFrame();
        if (menus) menus->update();
        if (achievements) achievements->update();
        if (std::shared_ptr<Level> level = root.level) level->update();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    display::Point centreOf(const display::DisplayObject& o) const {
        const display::Rectangle r = o.getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void pointAt(const display::DisplayObject& o) {
        const display::Point p = centreOf(o);
        stage->mouseMove(p.x, p.y);
    }
    void click(const display::DisplayObject& o) {
        const display::Point p = centreOf(o);
        stage->mouseMove(p.x, p.y);
        stage->mouseDown(p.x, p.y);
        stage->mouseUp(p.x, p.y);
    }
    template <class T = display::DisplayObject>
    std::shared_ptr<T> child(const Menu& menu, const std::string& name) const {
        return menu.sprite->getChildByName<T>(name);
    }
    bool displayed(const Menu& menu) const { return menu.isShown(); }

    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(700, 525);
    std::shared_ptr<display::Sprite> game = std::make_shared<display::Sprite>();
    sys::VirtualClock clock;
    sys::TimerService timers{clock};
    sys::Random random{7};
    // The world a level of the screens' tests is built in.
    physics::World world;
    std::vector<std::string> opened, calls;
    sys::Links links{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
    std::vector<std::string> locales{"en-US"};
    sys::SystemLanguage language{[this] { return locales; }};
    Root root{*this};
    FakeArtCache cache;
    app::RecordingCursors cursors;
    std::unique_ptr<CursorManager> cursorManager;
    RunContext::Scope run{{.timers = &timers,
                           .tweens = &tweens,
                           .random = &random,
                           .links = &links,
                           .systemLanguage = &language,
                           .navigation = &root,
                           .progress = &root,
                           .stage = game.get(),
                           .world = &world}};
    std::unique_ptr<MenuManager> menus;
    std::unique_ptr<AchievementManager> achievements;
};
