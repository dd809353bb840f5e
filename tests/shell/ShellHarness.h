/*
 * Builds everything Main needs to run inside a test and gives the test its controls. services()
 * bundles the recording cursors and usage tracker with factories for the record, analytics, art
 * cache and levels, and the notes from these meet in note(), which fills the journal and calls
 * onNote. makeMain puts the loader art and Main on the stage, startGame runs frames until continue
 * can be clicked, and passSplash goes on to the intro. Time moves only when a test calls frame()
 * or advances the clock. Options such as cacheTasks, beforeRename and a stored record have to be
 * set before startGame.
 */
#pragma once
#include "Main.h"
#include "MainServices.h"
#include "art/Library.h"
#include "engine/FakeArtCache.h"
#include "engine/GameConst.h"
#include "engine/RunContext.h"
#include "engine/level/GameLevel.h"
#include "engine/level/Level.h"
#include "platform/app/RecordingCursors.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/system/Analytics.h"
#include "platform/system/Links.h"
#include "platform/system/LocalStore.h"
#include "platform/system/OfflineUsageTracker.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// The shell on a headless stage with recording services: a virtual clock, links that only record,
// cursors, analytics and the art cache that write to one journal, and a progress record in a folder
// of the test's own. The run's context holds the harness's services for the harness's lifetime.
class ShellHarness {
  public:
    using Journal = std::vector<std::string>;

    class JournalCursors : public app::RecordingCursors {
      public:
        explicit JournalCursors(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
        bool registerCursor(const std::string& name, std::vector<raster::Bitmap> pictures, double rate,
                            int hx, int hy) override {
            // Noted before the call is passed on, so onNote sees the state from before the
            // registration.
            note_("cursors.register " + name);
            return RecordingCursors::registerCursor(name, std::move(pictures), rate, hx, hy);
        }
        bool select(const std::string& name) override {
            note_("cursors.select " + name);
            return RecordingCursors::select(name);
        }
        void selectAuto() override {
            note_("cursors.select auto");
            RecordingCursors::selectAuto();
        }

      private:
        std::function<void(const std::string&)> note_;
    };

    class JournalAnalytics : public sys::Analytics {
      public:
        explicit JournalAnalytics(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
        void gameStarted() override { note_("analytics.gameStarted"); }
        void levelStarted(int i) override { note_("analytics.levelStarted " + std::to_string(i)); }
        void levelEnded(int i) override { note_("analytics.levelEnded " + std::to_string(i)); }

      private:
        std::function<void(const std::string&)> note_;
    };

    ShellHarness()
        : stage(std::make_shared<display::Stage>(700, 525)), random(11),
          links([this](const std::string& url) {
              opened.push_back(url);
              return true;
          }),
          cursors([this](const std::string& s) { note(s); }),
          // A level's error fails the test rather than being trapped (MainLoopTest tests the trap).
          run({.timers = &timers,
               .tweens = &tweens,
               .random = &random,
               .links = &links,
               .strictLevelErrors = true}) {
        // Process id, suite and test name keep tests running side by side out of each other's
        // folders. current_test_info() is null outside a running test, so a harness can be built
        // only within one.
        dir = std::filesystem::temp_directory_path() /
              ("shell-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    ~ShellHarness() {
        // The stage holds Main as a child too, so both pointers are released here, while the
        // clock, timers, tweens and other services still exist. Left to member order, the stage,
        // declared first, would go last. The folder is removed once they are gone.
        main.reset();
        stage.reset();
        std::filesystem::remove_all(dir);
    }

    void note(const std::string& what) {
        // Recorded first, so a callback that reads the journal finds its own entry at the end.
        journal.push_back(what);
        if (onNote) onNote(what);
    }

    // The factories capture this harness, so it must outlive whatever holds the returned services.
    MainServices services() {
        MainServices s;
        s.cursors = &cursors;
        s.usageTracker = &usage;
        s.openRecord = [this](const std::string& name) {
            note("record.open " + name);
            return std::make_unique<sys::LocalStore>(dir, name, beforeRename);
        };
        s.createAnalytics = [this] {
            note("analytics.create");
            return std::make_unique<JournalAnalytics>([this](const std::string& w) { note(w); });
        };
        s.createArtCache = [this] {
            auto c = std::make_unique<FakeArtCache>(cacheTasks, 2);
            // Taken before ownership passes to the caller; the pointer is valid only as long as
            // the caller keeps the cache.
            cache = c.get();
            c->journal = [this](const std::string& w) { note(w); };
            return c;
        };
        s.createLevel = [this](int index) -> std::shared_ptr<Level> {
            // Looked up at every call, so a test may set its own level factory even after Main is
            // made.
            if (createLevel) return createLevel(index);
            return std::make_shared<GameLevel>(index);
        };
        return s;
    }

    // Main over a fresh loader art, both on the stage as the loader screen puts them.
    void makeMain() {
        art = art::Library::instance().createClip("PreloaderSprite");
        art->setX(350);
        art->setY(262.5);
        stage->addChild(art);
        // As the loader screen leaves it after its first continue click.
        continueButton()->setVisible(false);
        main = std::make_shared<Main>(art, services());
        stage->addChild(main);
    }

    void frame() {
        // The clock moves first so that timers due in this frame fire before the stage's frame
        // handlers. The 33 ms here and the 0.033 s for the tweens are the same step and must
        // change together.
        clock.advance(33);
        timers.update();
        tweens.update(0.033);
        stage->advanceFrame();
    }

    void click(display::DisplayObject& target) {
        // The click goes through the stage at the centre of the target's bounds, not to the target
        // directly, so the target must be on the stage with its centre uncovered.
        display::Rectangle r = target.getBounds(stage.get());
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage->mouseMove(x, y);
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }

    std::shared_ptr<display::SimpleButton> continueButton() {
        return art->getChildByName<display::SimpleButton>("continue_button");
    }

    // Runs the pre-render to its end and clicks continue: initGame.
    void startGame() {
        // Keeps a Main that the test has already made, for example one with a mixer.
        if (!main) makeMain();
        // The default cache needs 7 frames; the limit of 50 turns a pre-render that does not
        // finish into a failed assertion instead of an endless loop.
        for (int i = 0; i < 50 && !continueButton()->visible(); ++i)
            frame();
        // A failed ASSERT leaves only this function; the calling test carries on after it.
        ASSERT_TRUE(continueButton()->visible());
        click(*continueButton());
        ASSERT_TRUE(main->gameStarted());
    }

    // Plays the sponsor splash to its end; the intro is shown then.
    void passSplash() {
        // The splash stands at frame 1 after startGame and ends at 135. Frames run in between
        // would make this overshoot into the intro.
        for (int i = 0; i < 134; ++i)
            frame();
    }

    void writeRecord(const std::string& json) {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns.
        std::ofstream(dir / (std::string(Main::gameName) + ".json")) << json;
    }
    std::string readRecord() const {
        // A missing file yields an empty string, which tests use to tell that nothing was saved.
        std::ifstream in(dir / (std::string(Main::gameName) + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The order of these members matters: timers is built on clock, and run takes the addresses of
    // timers, tweens, random and links, so it must come after them and be destroyed before them.
    std::shared_ptr<display::Stage> stage;
    sys::VirtualClock clock;
    sys::TimerService timers{clock};
    tween::TweenEngine tweens;
    sys::Random random;
    std::vector<std::string> opened;
    sys::Links links;
    JournalCursors cursors;
    sys::OfflineUsageTracker usage;
    RunContext::Scope run;
    std::filesystem::path dir;
    sys::LocalStore::BeforeRename beforeRename;
    int cacheTasks = 3;
    FakeArtCache* cache = nullptr;
    std::function<std::shared_ptr<Level>(int)> createLevel;
    std::function<void(const std::string&)> onNote;
    Journal journal;
    std::shared_ptr<display::MovieClip> art;
    std::shared_ptr<Main> main;
};
