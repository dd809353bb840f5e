#include "LevelReplay.h"

#include "LevelFile.h"
#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each gesture moves as one, within the bounds, and the events keep their order.
TEST(LevelReplay, AJitteredScriptMovesEachGestureAsOneWithinItsBoundsAndKeepsItsOrder) {
    app::InputScriptResult parsed =
        app::parseInputScript("0 click 100 100\n1 down 200 200\n5 move 250 200\n9 up 300 200\n30 click 50 60\n");
    ASSERT_EQ(parsed.error, "");
    const app::InputScript& script = parsed.script;
    bool anyMoved = false;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const app::InputScript moved = LevelReplay::jittered(script, seed, 2, 2);
        ASSERT_EQ(moved.events.size(), script.events.size());
        for (std::size_t i = 0; i < moved.events.size(); ++i) {
            const app::ScriptEvent &a = script.events[i], &b = moved.events[i];
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_LE(std::abs(b.frame - a.frame), 2);
            EXPECT_GE(b.frame, 0);
            if (i > 0) {
                EXPECT_GE(b.frame, moved.events[i - 1].frame);
            }
            EXPECT_LE(std::fabs(b.x - a.x), 2);
            EXPECT_LE(std::fabs(b.y - a.y), 2);
            anyMoved = anyMoved || b.x != a.x;
        }
        // The drag (events 2 to 4) moves as one: the same shift in place and, past its press (which
        // may be held back by the click before it), in time.
        for (std::size_t i = 3; i <= 4; ++i)
            EXPECT_NEAR(moved.events[i].x - script.events[i].x, moved.events[2].x - script.events[2].x, 1e-9);
        EXPECT_EQ(moved.events[4].frame - moved.events[3].frame, 4);
        EXPECT_EQ(LevelReplay::jittered(script, seed, 2, 2).events[4].x, moved.events[4].x) << "drawn from the seed";
    }
    EXPECT_TRUE(anyMoved);
}

// A level played from its text: won once the only monster has eaten, lost when it falls off.
TEST(LevelReplay, ALevelWithoutMonstersIsWonAtOnceAndPlayingAgainRestartsIt) {
    LevelFile::Result file = LevelFile::parse("<LEVELS><LEVEL star3=\"15\" star1=\"45\"/></LEVELS>", 0, "test");
    ASSERT_EQ(file.error, "");
    LevelReplay::Run run{.level = file.file, .seed = 3, .frames = 100};
    const std::vector<LevelReplay::Outcome> outcomes = LevelReplay::playAll({run, run});
    ASSERT_EQ(outcomes.size(), 2u);
    for (const LevelReplay::Outcome& o : outcomes) {
        EXPECT_TRUE(o.won);
        EXPECT_EQ(o.wonAt, 0);
        EXPECT_EQ(o.stars, 3);
        EXPECT_LT(o.frames, 10) << "the run stops once the level is won";
        EXPECT_EQ(o.error, "");
    }
}

} // namespace
