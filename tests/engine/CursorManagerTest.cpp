/*
 * Drives a cursor manager with scripted requests and updates and compares its state with what the
 * recording cursors were told to show. A request takes effect at once, while the change from the
 * fist to the closed fist happens by itself after a count of updates. The art cache has to be
 * filled before a manager is built, because the manager registers its pictures on construction.
 * The current level also matters: while it is the editor's test level, requests are ignored.
 */
#include "engine/CursorManager.h"

#include "engine/FakeArtCache.h"
#include "engine/LevelRun.h"
#include "engine/RunContext.h"
#include "engine/level/GameLevel.h"
#include "engine/level/LevelEditorLevel.h"
#include "platform/app/RecordingCursors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CursorManagerTest : public ::testing::Test {
  protected:
    CursorManagerTest() { cache.initBds(); }

    // Requests and updates in order: a name is a request, "" one update. Returns the state after each
    // update.
    std::vector<std::string> run(CursorManager& m, const std::vector<std::string>& steps) {
        std::vector<std::string> states;
        for (const std::string& s : steps) {
            if (s.empty()) {
                m.update();
                // Requests add no entry, so an expected list is as long as the number of updates
                // in its steps, not as the steps themselves.
                states.push_back(m.state());
            } else {
                m.setState(s);
            }
        }
        return states;
    }

    FakeArtCache cache;
    app::RecordingCursors cursors;
    // The levels a test makes become the current level of this context only.
    RunContext::Scope context;
};

TEST_F(CursorManagerTest, RegistersTheFourCursorsThenShowsTheIdleOne) {
    CursorManager m(cursors, cache);
    EXPECT_EQ(CursorManager::instance, &m);
    ASSERT_EQ(cursors.registered(), (std::vector<std::string>{"static", "grab", "fist", "fist_end"}));
    for (const char* name : {"static", "grab", "fist", "fist_end"}) {
        const auto* r = cursors.find(name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->picturesPerSecond, 30) << name;
        EXPECT_EQ(r->hotX, 5) << name;
        EXPECT_EQ(r->hotY, 15) << name;
    }
    EXPECT_EQ(cursors.find("fist")->pictures.size(), 11u);
    // The closed fist is the fist's eleventh picture alone.
    ASSERT_EQ(cursors.find("fist_end")->pictures.size(), 1u);
    // Sets and pictures are counted from zero: set 2 is the fist and picture 10 its eleventh,
    // while set 1 is the grab.
    EXPECT_EQ(cursors.find("fist_end")->pictures[0].getPixel32(0, 0), FakeArtCache::colourOf(2, 10));
    EXPECT_EQ(cursors.find("grab")->pictures[0].getPixel32(0, 0), FakeArtCache::colourOf(1, 0));
    EXPECT_EQ(m.state(), "static");
    EXPECT_EQ(cursors.selected(), "static");
}

TEST_F(CursorManagerTest, TheFistClosesSevenUpdatesAfterTheLastPress) {
    CursorManager m(cursors, cache);
    const std::string F = "fist", G = "grab", U = "";
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::vector<std::string> states;
    };
    // In the second case the later press restarts the count: 4 + 6 = 10 updates show the fist and
    // the eleventh closes it. In the third the fist would have closed on the seventh update, so
    // the run goes on to the eighth to show that the grab cancelled it.
    const std::vector<Case> cases = {
        {"one press", {F, U, U, U, U, U, U, U, U}, {F, F, F, F, F, F, "fist_end", "fist_end"}},
        {"two presses four apart",
         {F, U, U, U, U, F, U, U, U, U, U, U, U},
         {F, F, F, F, F, F, F, F, F, F, "fist_end"}},
        {"grab three updates after the press", {F, U, U, U, G, U, U, U, U, U}, {F, F, F, G, G, G, G, G}},
    };
    for (const Case& c : cases) {
        // The cases share one manager, so each starts from the idle cursor and not from what the
        // case before left behind.
        m.setState("static");
        EXPECT_EQ(run(m, c.steps), c.states) << c.what;
    }
    EXPECT_EQ(cursors.selected(), "grab");
}

TEST_F(CursorManagerTest, TheAutomaticCursorIsTheRuntimes) {
    CursorManager m(cursors, cache);
    m.setState(CursorManager::DEFAULT);
    EXPECT_EQ(m.state(), CursorManager::DEFAULT);
    EXPECT_EQ(cursors.selected(), "");
    m.setState(CursorManager::GRAB);
    EXPECT_EQ(cursors.selected(), "grab");
}

TEST_F(CursorManagerTest, TheEditorsTestLevelIgnoresEveryRequest) {
    CursorManager m(cursors, cache);
    m.setState(CursorManager::FIST);
    // The count is taken after the fist was selected, so a further selection would raise it even
    // if it chose the same cursor again.
    const size_t selections = cursors.selections().size();
    LevelRun run;
    {
        LevelEditorLevel test(LevelRun::level());
        for (const char* name : {"grab", "static", "fist", "auto"})
            m.setState(name);
        // The fist pending from before the test level runs out without effect.
        for (int i = 0; i < 10; ++i)
            m.update();
        EXPECT_EQ(m.state(), "fist");
        EXPECT_EQ(cursors.selections().size(), selections);
        test.destroy();
    }
    // A catalogue level does not stop requests.
    GameLevel level(3);
    m.setState(CursorManager::GRAB);
    EXPECT_EQ(m.state(), "grab");
    level.destroy();
}

TEST_F(CursorManagerTest, ArtWithoutAnEleventhFistPictureLeavesOutTheClosedFist) {
    // The third set has just four pictures, so there is no picture 10 to make the closed fist
    // from.
    FakeArtCache shortFist(0, 1, {1, 1, 4});
    shortFist.initBds();
    ::testing::internal::CaptureStderr();
    CursorManager m(cursors, shortFist);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("closed fist"), std::string::npos);
    EXPECT_EQ(cursors.find("fist_end"), nullptr);
    m.setState(CursorManager::FIST);
    // Seven updates reach the moment at which the fist would otherwise close; without a closed
    // fist the open one must stay selected.
    for (int i = 0; i < 7; ++i)
        m.update();
    EXPECT_EQ(cursors.selected(), "fist");
}

} // namespace
