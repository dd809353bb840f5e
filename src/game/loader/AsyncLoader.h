#pragma once
#include "game/loader/AsyncTask.h"

#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <vector>

namespace sys {
class Clock;
class WorkerPool;
} // namespace sys

// A queue of tasks run under a time budget: each update() runs steps, head task first, until more
// than maxDelay milliseconds have passed since the update began. The time is read after every step,
// never within one, so an update always runs at least one step when a task is waiting and may end
// past the budget by the length of its last step.
//
// Given worker threads, the tasks run there instead, handed over in queue order when the loader is
// made, holding their results; update() then waits for the head task within the same budget and, as each task at the
// head completes, files its results on the caller's thread and takes it off the queue. The queue,
// the progress and the art cache therefore change exactly as with one thread, task by task in
// order, only sooner; a clock that stands still within a frame (headless runs) waits for the whole
// queue in one update, as the steps would all run in one update there.
class AsyncLoader {
  public:
    // The clock (and the pool, when given) must outlive the loader. A null task, or a budget that is
    // negative or not finite, is refused (std::invalid_argument).
    AsyncLoader(std::vector<std::unique_ptr<AsyncTask>> tasks, double maxDelay, const sys::Clock& clock,
                sys::WorkerPool* workers = nullptr);
    // Stops tasks still running on workers after their current step.
    ~AsyncLoader();

    // One time slice; called once per frame. A task's error reaches the caller when the task is at
    // the head, after the results of its steps before the error are filed.
    void update();
    // Whether the queue still holds a task (spelled as the pre-render screen calls it).
    bool hasTaks() const { return !tasks_.empty(); }
    // The whole percentage of tasks completed: floor(100 x done / total), 0 to 100; 100 for a loader
    // that was given no task.
    int progress() const;

    int totalTasks() const { return totalTasks_; }
    double maxDelay() const { return maxDelay_; }

  private:
    void updateOnWorkers();
    std::future<void> runOnWorkers(AsyncTask& task);
    void stopWorkers();

    std::deque<std::unique_ptr<AsyncTask>> tasks_;
    double maxDelay_;
    int totalTasks_;
    const sys::Clock& clock_;
    sys::WorkerPool* workers_;
    // With workers: one job per task, in queue order, and the flag that ends them early.
    std::deque<std::future<void>> jobs_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};
