#include "game/loader/AsyncLoader.h"

#include "platform/system/Clock.h"

#include <cmath>
#include <stdexcept>

AsyncLoader::AsyncLoader(std::vector<std::unique_ptr<AsyncTask>> tasks, double maxDelay,
                         const sys::Clock& clock)
    : maxDelay_(maxDelay), totalTasks_(static_cast<int>(tasks.size())), clock_(clock) {
    if (!std::isfinite(maxDelay) || maxDelay < 0)
        throw std::invalid_argument(
            "AsyncLoader: the time budget must be a finite number of milliseconds >= 0");
    for (auto& t : tasks) {
        if (!t) throw std::invalid_argument("AsyncLoader: a task is null");
        tasks_.push_back(std::move(t));
    }
}

void AsyncLoader::update() {
    const auto t0 = clock_.nowMs();
    while (!tasks_.empty()) {
        AsyncTask& task = *tasks_.front();
        while (!task.isCompleted()) {
            task.doStep();
            if (double(clock_.nowMs() - t0) > maxDelay_) return;
        }
        tasks_.pop_front();
    }
}

int AsyncLoader::progress() const {
    if (totalTasks_ == 0) return 100;
    const int done = totalTasks_ - static_cast<int>(tasks_.size());
    return 100 * done / totalTasks_;
}
