/*
 * Drives TimerService with a clock that moves only when told to, so each firing time is exact and
 * nothing waits. Tests create timers, advance the clock and call update, which runs the due
 * callbacks in order of due time; the callbacks log their name and the service's time. Further
 * tests cover timers created or stopped inside callbacks, handles that outlive the service, long
 * stalls and callbacks that throw.
 */
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TimerServiceTest : ::testing::Test {
    sys::VirtualClock clock;
    // Holds on to the clock, so it has to be declared after it: the clock is then built first and
    // destroyed last.
    sys::TimerService timers{clock};
    std::vector<std::string> fired;

    std::function<void()> log(std::string name) {
        // During a callback now() gives the time the timer was due, not how far the clock has
        // moved: a timer due at 100 logs "@100" even when one update jumps to 300.
        return [this, name] { fired.push_back(name + "@" + std::to_string(timers.now())); };
    }
    // Moving the clock fires nothing by itself; the update afterwards does.
    void advance(std::int64_t ms) {
        clock.advance(ms);
        timers.update();
    }
};

TEST_F(TimerServiceTest, FiresEverythingDueInDueOrderWithTiesInCreationOrder) {
    timers.oneShot(300, log("c"));
    timers.oneShot(100, log("a"));
    timers.oneShot(200, log("b1"));
    timers.oneShot(200, log("b2"));
    timers.oneShot(301, log("late"));
    advance(99);
    EXPECT_TRUE(fired.empty());
    advance(201);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "b1@200", "b2@200", "c@300"}));
    advance(1);
    EXPECT_EQ(fired.back(), "late@301");
}

TEST_F(TimerServiceTest, TimerCreatedInsideCallbackTakesItsPlaceInTheSameUpdate) {
    timers.oneShot(100, [this] {
        fired.push_back("a@" + std::to_string(timers.now()));
        timers.oneShot(50, log("fromA"));    // due 150: before c
        timers.oneShot(500, log("farAway")); // due 600: not in this update
    });
    timers.oneShot(200, log("c"));
    advance(300);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "fromA@150", "c@200"}));
    advance(300);
    EXPECT_EQ(fired.back(), "farAway@600");
}

TEST_F(TimerServiceTest, ZeroDelayTimerMadeInCallbackWaitsForTheNextUpdate) {
    int chain = 0;
    // Captured by reference so that the function can schedule itself again. If a new timer with no
    // delay ran in the same update, that update would never end.
    std::function<void()> again = [&] {
        ++chain;
        timers.oneShot(0, again);
    };
    timers.oneShot(0, again);
    timers.update();
    EXPECT_EQ(chain, 1);
    timers.update();
    EXPECT_EQ(chain, 2);
}

TEST_F(TimerServiceTest, StoppingInsideCallbacksIsSafe) {
    sys::Timer later = timers.oneShot(200, log("later"));
    // Declared before the timer is made, because the callback needs a variable it can refer to and
    // the handle is only assigned afterwards.
    sys::Timer self;
    int selfTicks = 0;
    self = timers.repeating(50, [&] {
        ++selfTicks;
        self.stop();
        self.stop(); // twice is harmless
    });
    timers.oneShot(100, [&] { later.stop(); });
    // One update covers everything: the repeating timer stops itself at 50, and the callback at
    // 100 stops the one due at 200, which must then be skipped although it was already due when
    // the update began.
    advance(1000);
    EXPECT_EQ(selfTicks, 1);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(later.running());
    EXPECT_FALSE(self.running());
    later.stop();
    // A handle that was never given a timer can be stopped too.
    sys::Timer().stop();
}

TEST_F(TimerServiceTest, OneShotFiresOnceAndHandlesOutliveTheService) {
    sys::Timer once = timers.oneShot(10, log("once"));
    EXPECT_TRUE(once.running());
    advance(10);
    advance(100);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(once.running());

    sys::Timer orphan;
    {
        sys::TimerService shortLived(clock);
        orphan = shortLived.repeating(10, [] {});
        EXPECT_TRUE(orphan.running());
    }
    // The end of the service ends its timers, and the handle has to notice this without reaching
    // into the destroyed service.
    EXPECT_FALSE(orphan.running());
    orphan.stop();
}

TEST_F(TimerServiceTest, RepeatingTimerCatchesUpMissedTicksInOrderWithOthers) {
    timers.repeating(100, log("r"));
    timers.oneShot(250, log("o"));
    advance(350);
    // The missed ticks at 100, 200 and 300 run one by one, with the single timer at 250 in its
    // place between them. The next tick stays on the grid at 400, hence the advance by 50 below.
    EXPECT_EQ(fired, (std::vector<std::string>{"r@100", "r@200", "o@250", "r@300"}));
    advance(50);
    EXPECT_EQ(fired.back(), "r@400");
    EXPECT_EQ(fired.size(), 5u);
}

TEST_F(TimerServiceTest, LongStallFiresAtMostTheCatchUpLimitThenRealigns) {
    int ticks = 0;
    timers.repeating(1, [&] { ++ticks; });
    // A timer of 1 ms has 100000 ticks outstanding here; the limit cuts that short so that a long
    // pause can't flood the program with callbacks.
    advance(100000);
    EXPECT_EQ(ticks, sys::TimerService::MAX_CATCH_UP_TICKS);
    advance(1); // the next tick is one interval after the stall, not the old backlog
    EXPECT_EQ(ticks, sys::TimerService::MAX_CATCH_UP_TICKS + 1);
    // With no time passed, a further tick could only come from a backlog that was kept.
    advance(0);
    EXPECT_EQ(ticks, sys::TimerService::MAX_CATCH_UP_TICKS + 1);
}

TEST_F(TimerServiceTest, RefusesBadArgumentsAndNestedUpdates) {
    EXPECT_THROW(timers.oneShot(-1, [] {}), std::invalid_argument);
    // A repeating timer with an interval of 0 would stay due at the same moment for ever.
    EXPECT_THROW(timers.repeating(0, [] {}), std::invalid_argument);
    EXPECT_THROW(timers.oneShot(5, nullptr), std::invalid_argument);
    EXPECT_THROW(clock.advance(-5), std::invalid_argument);

    // The inner update throws, and the error passes through the callback and out of the outer
    // update.
    timers.oneShot(0, [this] { timers.update(); });
    EXPECT_THROW(timers.update(), std::logic_error);
    // The service is usable after an exception left a callback.
    timers.oneShot(0, log("after"));
    // Succeeds only if the failed update no longer counts as running and the callback that threw
    // is not run again.
    timers.update();
    EXPECT_EQ(fired, std::vector<std::string>{"after@0"});
}

TEST_F(TimerServiceTest, RepeatingTimerSurvivesACallbackThatThrows) {
    int ticks = 0;
    timers.repeating(10, [&] {
        if (++ticks == 1) throw std::runtime_error("boom");
    });
    clock.advance(10);
    EXPECT_THROW(timers.update(), std::runtime_error);
    // The throw came at 10; the tick at 20 has to arrive all the same, so the repeat must not
    // depend on the callback returning normally.
    advance(10);
    EXPECT_EQ(ticks, 2);
}

} // namespace
