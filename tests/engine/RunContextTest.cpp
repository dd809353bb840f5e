/*
 * Checks that GameConst's names reach into the current RunContext, and that leaving a Scope brings
 * back the context before it with its values.
 */
#include "engine/RunContext.h"

#include "engine/GameConst.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(RunContextTest, TheStaticsReadTheInstalledContextAndAScopePutsBackWhatItReplaced) {
    sys::VirtualClock clock;
    sys::TimerService outerTimers(clock), innerTimers(clock);
    sys::Random random(3);
    RunContext::Scope outer({.timers = &outerTimers, .random = &random});
    GameConst::boxesDestroyed = 4;
    EXPECT_EQ(GameConst::timers, &outerTimers);
    EXPECT_EQ(GameConst::random, &random);
    {
        RunContext::Scope inner({.timers = &innerTimers});
        // A fresh context: what the outer one holds does not show through.
        EXPECT_EQ(GameConst::timers, &innerTimers);
        EXPECT_EQ(GameConst::random, nullptr);
        EXPECT_EQ(GameConst::boxesDestroyed, 0);
        // This write goes through GameConst, the next one straight to the context; both land in
        // the inner context and end with it.
        GameConst::boxesDestroyed = 7;
        RunContext::current().language = 5;
        EXPECT_EQ(RunContext::current().counters.boxesDestroyed, 7);
    }
    EXPECT_EQ(GameConst::timers, &outerTimers);
    EXPECT_EQ(GameConst::random, &random);
    EXPECT_EQ(GameConst::boxesDestroyed, 4);
    // The outer context's language was not set here, so it still reads 1, not the 5 written
    // inside.
    EXPECT_EQ(RunContext::current().language, 1);
}

} // namespace
