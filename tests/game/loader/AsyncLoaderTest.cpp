#include "game/loader/AsyncLoader.h"
#include "platform/system/SteadyClock.h"
#include "platform/system/VirtualClock.h"
#include "platform/system/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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

// A task run on workers: `steps` steps, each filing "name:step" into the log; it waits before its
// first step until `go` is set, and throws at step `failAt` (0: never).
class LoggingTask : public AsyncTask {
  public:
    struct Log {
        std::vector<std::string> filed;
        std::vector<std::thread::id> threads; // where each filing ran
    };
    LoggingTask(std::string name, int steps, Log& log, const std::atomic<bool>* go = nullptr, int failAt = 0)
        : name_(std::move(name)), steps_(steps), log_(log), go_(go), failAt_(failAt) {}
    void doStep() override {
        while (go_ && !go_->load())
            std::this_thread::yield();
        ++done_;
        if (done_ == failAt_) throw std::runtime_error(name_ + " failed");
        file([this, text = name_ + ":" + std::to_string(done_)] {
            log_.filed.push_back(text);
            log_.threads.push_back(std::this_thread::get_id());
        });
        if (done_ == steps_) setCompleted();
    }

  private:
    std::string name_;
    int steps_, done_ = 0;
    Log& log_;
    const std::atomic<bool>* go_;
    int failAt_;
};

std::vector<std::unique_ptr<AsyncTask>> tasks(std::vector<std::unique_ptr<LoggingTask>> list) {
    std::vector<std::unique_ptr<AsyncTask>> out;
    for (auto& t : list)
        out.push_back(std::move(t));
    return out;
}

TEST(AsyncLoaderOnWorkers, FilesTaskByTaskInQueueOrderOnTheCallersThreadWhateverFinishesFirst) {
    sys::WorkerPool pool(3);
    sys::SteadyClock clock;
    LoggingTask::Log log;
    std::atomic<bool> go{false};
    std::vector<std::unique_ptr<LoggingTask>> list;
    list.push_back(std::make_unique<LoggingTask>("a", 2, log, &go)); // held back: finishes last
    list.push_back(std::make_unique<LoggingTask>("b", 3, log));
    list.push_back(std::make_unique<LoggingTask>("c", 1, log));
    AsyncLoader loader(tasks(std::move(list)), 20, clock, &pool);
    const auto t0 = std::chrono::steady_clock::now();
    loader.update();
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20)) << "waited its budget";
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_TRUE(log.filed.empty()) << "b and c are done, but a is at the head";
    EXPECT_EQ(loader.progress(), 0);
    go = true;
    while (loader.hasTaks())
        loader.update();
    EXPECT_EQ(log.filed, (std::vector<std::string>{"a:1", "a:2", "b:1", "b:2", "b:3", "c:1"}));
    for (const auto& id : log.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(loader.progress(), 100);
}

TEST(AsyncLoaderOnWorkers, AClockThatStandsStillWaitsForTheWholeQueueInOneUpdate) {
    // Headless runs: the frame clock does not move within a frame, so one update sees every task done.
    sys::WorkerPool pool(2);
    sys::VirtualClock clock;
    LoggingTask::Log log;
    std::vector<std::unique_ptr<LoggingTask>> list;
    for (const char* name : {"m1", "m2", "wood", "fire"})
        list.push_back(std::make_unique<LoggingTask>(name, 5, log));
    AsyncLoader loader(tasks(std::move(list)), 100, clock, &pool);
    loader.update();
    EXPECT_FALSE(loader.hasTaks());
    EXPECT_EQ(log.filed.size(), 20u);
    EXPECT_EQ(log.filed.back(), "fire:5");
}

TEST(AsyncLoaderOnWorkers, AnErrorReachesTheCallerWhenItsTaskIsAtTheHeadAfterWhatTheTaskMadeBefore) {
    sys::WorkerPool pool(2);
    sys::VirtualClock clock;
    LoggingTask::Log log;
    std::vector<std::unique_ptr<LoggingTask>> list;
    list.push_back(std::make_unique<LoggingTask>("ok", 1, log));
    list.push_back(std::make_unique<LoggingTask>("bad", 5, log, nullptr, 3));
    list.push_back(std::make_unique<LoggingTask>("after", 1, log));
    AsyncLoader loader(tasks(std::move(list)), 100, clock, &pool);
    try {
        loader.update();
        FAIL() << "expected the task's error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bad failed");
    }
    EXPECT_EQ(log.filed, (std::vector<std::string>{"ok:1", "bad:1", "bad:2"}));
    EXPECT_EQ(loader.progress(), 33) << "the failed task stays at the head, as with one thread";
    EXPECT_TRUE(loader.hasTaks());
}

TEST(AsyncLoaderOnWorkers, GoingAwayStopsTasksAfterTheirCurrentStep) {
    sys::WorkerPool pool(1);
    sys::VirtualClock clock;
    LoggingTask::Log log;
    std::atomic<bool> go{false};
    std::vector<std::unique_ptr<LoggingTask>> list;
    list.push_back(std::make_unique<LoggingTask>("long", 1000000, log, &go));
    list.push_back(std::make_unique<LoggingTask>("queued", 1, log));
    {
        AsyncLoader loader(tasks(std::move(list)), 100, clock, &pool);
        go = true;
    }
    // Nothing was filed (results stay with the tasks until update), and the pool is free again.
    EXPECT_TRUE(log.filed.empty());
    EXPECT_NO_THROW(pool.submit([] {}).get());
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
