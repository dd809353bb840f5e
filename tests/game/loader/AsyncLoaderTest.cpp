#include "game/loader/AsyncLoader.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// A task of `steps` steps, each taking `stepMs` on the virtual clock; counts the steps it ran in
// `ran`, which outlives the task (the loader frees tasks as they complete).
class TimedTask : public AsyncTask {
  public:
    TimedTask(sys::VirtualClock& clock, int steps, int stepMs, int& ran)
        : clock_(clock), ran_(ran), left_(steps), stepMs_(stepMs) {
        if (steps == 0) setCompleted();
    }
    void doStep() override {
        ++ran_;
        clock_.advance(stepMs_);
        if (--left_ == 0) setCompleted();
    }

  private:
    sys::VirtualClock& clock_;
    int& ran_;
    int left_;
    int stepMs_;
};

struct Queue {
    sys::VirtualClock clock;
    std::vector<int> ran; // steps run by each task
    std::unique_ptr<AsyncLoader> loader;

    // One task per entry: {steps, ms per step}.
    Queue(std::vector<std::pair<int, int>> taskTimes, double budget = 100) : ran(taskTimes.size(), 0) {
        std::vector<std::unique_ptr<AsyncTask>> list;
        for (std::size_t i = 0; i < taskTimes.size(); ++i)
            list.push_back(std::make_unique<TimedTask>(clock, taskTimes[i].first, taskTimes[i].second, ran[i]));
        loader = std::make_unique<AsyncLoader>(std::move(list), budget, clock);
    }
};

TEST(AsyncLoader, StopsAtTheFirstStepThatEndsPastTheBudget) {
    // After ten 10 ms steps exactly 100 ms have passed, which is not more than the budget: an eleventh runs.
    Queue q({{50, 10}});
    q.loader->update();
    EXPECT_EQ(q.ran[0], 11);
    EXPECT_EQ(q.clock.nowMs(), 110);
    q.loader->update();
    EXPECT_EQ(q.ran[0], 22);
}

TEST(AsyncLoader, ALongStepRunsWholeAndTheNextSliceGoesOnWithTheSameTask) {
    Queue q({{2, 300}, {1, 1}});
    q.loader->update();
    EXPECT_EQ(q.ran[0], 1);
    EXPECT_EQ(q.clock.nowMs(), 300);
    q.loader->update();
    EXPECT_EQ(q.ran[0], 2);
    EXPECT_EQ(q.ran[1], 0) << "the budget ran out with the step that completed the head task";
    EXPECT_TRUE(q.loader->hasTaks());
    EXPECT_EQ(q.loader->progress(), 0) << "a completed task counts once it has left the queue";

    // The completed head leaves without another step; the next task runs in the same slice.
    q.loader->update();
    EXPECT_EQ(q.ran[0], 2);
    EXPECT_EQ(q.ran[1], 1);
    EXPECT_FALSE(q.loader->hasTaks());
    EXPECT_EQ(q.loader->progress(), 100);
}

TEST(AsyncLoader, RunsTasksInQueueOrderWithinOneSliceAndSkipsCompletedOnes) {
    Queue q({{3, 1}, {0, 1}, {2, 1}});
    q.loader->update();
    EXPECT_EQ(q.ran[0], 3);
    EXPECT_EQ(q.ran[1], 0) << "a task completed before it reached the head runs no step";
    EXPECT_EQ(q.ran[2], 2);
    EXPECT_FALSE(q.loader->hasTaks());
    q.loader->update(); // an empty queue: nothing happens
    EXPECT_EQ(q.ran[2], 2);
}

TEST(AsyncLoader, ProgressRisesByWholeTasksOnly) {
    // Eleven tasks of two 60 ms steps each: every slice ends after two steps, i.e. after one task,
    // and the next slice first drops it.
    std::vector<std::pair<int, int>> taskTimes(11, {2, 60});
    Queue q(taskTimes);
    std::vector<int> seen{q.loader->progress()};
    while (q.loader->hasTaks()) {
        q.loader->update();
        seen.push_back(q.loader->progress());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 100}));
    EXPECT_EQ(q.loader->totalTasks(), 11);
}

TEST(AsyncLoader, RefusesBadInput) {
    sys::VirtualClock clock;
    std::vector<std::unique_ptr<AsyncTask>> withNull;
    withNull.push_back(nullptr);
    EXPECT_THROW(AsyncLoader(std::move(withNull), 100, clock), std::invalid_argument);
    EXPECT_THROW(AsyncLoader({}, -1, clock), std::invalid_argument);
    EXPECT_THROW(AsyncLoader({}, std::numeric_limits<double>::quiet_NaN(), clock), std::invalid_argument);
    AsyncLoader empty({}, 100, clock);
    EXPECT_FALSE(empty.hasTaks());
    EXPECT_EQ(empty.progress(), 100);
}

} // namespace
