#pragma once
#include "game/loader/AsyncTask.h"

#include <deque>
#include <memory>
#include <vector>

namespace sys {
class Clock;
}

// A queue of tasks run under a time budget: each update() runs steps, head task first, until more
// than maxDelay milliseconds have passed since the update began. The time is read after every step,
// never within one, so an update always runs at least one step when a task is waiting and may end
// past the budget by the length of its last step.
class AsyncLoader {
  public:
    // The clock must outlive the loader. A null task, or a budget that is negative or not finite,
    // is refused (std::invalid_argument).
    AsyncLoader(std::vector<std::unique_ptr<AsyncTask>> tasks, double maxDelay, const sys::Clock& clock);

    // One time slice; called once per frame.
    void update();
    // Whether the queue still holds a task (spelled as the pre-render screen calls it).
    bool hasTaks() const { return !tasks_.empty(); }
    // The whole percentage of tasks completed: floor(100 x done / total), 0 to 100; 100 for a loader
    // that was given no task.
    int progress() const;

    int totalTasks() const { return totalTasks_; }
    double maxDelay() const { return maxDelay_; }

  private:
    std::deque<std::unique_ptr<AsyncTask>> tasks_;
    double maxDelay_;
    int totalTasks_;
    const sys::Clock& clock_;
};
