#include "game/loader/AsyncLoader.h"

#include "platform/system/Clock.h"
#include "platform/system/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

AsyncLoader::AsyncLoader(std::vector<std::unique_ptr<AsyncTask>> tasks, double maxDelay,
                         const sys::Clock& clock, sys::WorkerPool* workers)
    : maxDelay_(maxDelay), totalTasks_(static_cast<int>(tasks.size())), clock_(clock), workers_(workers) {
    if (!std::isfinite(maxDelay) || maxDelay < 0)
        throw std::invalid_argument(
            "AsyncLoader: the time budget must be a finite number of milliseconds >= 0");
    for (auto& t : tasks) {
        if (!t) throw std::invalid_argument("AsyncLoader: a task is null");
        tasks_.push_back(std::move(t));
    }
    if (workers_)
        for (auto& task : tasks_)
            jobs_.push_back(runOnWorkers(*task));
}

AsyncLoader::~AsyncLoader() {
    stopWorkers();
}

void AsyncLoader::stopWorkers() {
    stop_->store(true);
    // The jobs use the tasks: none may be left running once they go.
    for (auto& job : jobs_)
        if (job.valid()) job.wait();
    jobs_.clear();
}

void AsyncLoader::update() {
    if (workers_) {
        updateOnWorkers();
        return;
    }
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

std::future<void> AsyncLoader::runOnWorkers(AsyncTask& task) {
    task.holdResults(true);
    return workers_->submit([t = &task, stop = stop_] {
        while (!t->isCompleted() && !stop->load())
            t->doStep();
    });
}

void AsyncLoader::updateOnWorkers() {
    const auto t0 = clock_.nowMs();
    while (!tasks_.empty()) {
        std::future<void>& job = jobs_.front();
        // A task whose job failed goes on where it stopped, as with one thread.
        if (!job.valid()) job = runOnWorkers(*tasks_.front());
        const double left = maxDelay_ - double(clock_.nowMs() - t0);
        if (job.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            if (left < 0) return;
            // Waits in real time; the budget is read on the loader's clock after each wait.
            job.wait_for(std::chrono::duration<double, std::milli>(std::max(1.0, left)));
            continue;
        }
        AsyncTask& task = *tasks_.front();
        try {
            job.get();
        } catch (...) {
            // As with one thread: what the task made before its error is in the cache, and the
            // task stays at the head.
            task.fileHeld();
            jobs_.front() = std::future<void>();
            throw;
        }
        task.fileHeld();
        jobs_.pop_front();
        tasks_.pop_front();
    }
}

int AsyncLoader::progress() const {
    if (totalTasks_ == 0) return 100;
    const int done = totalTasks_ - static_cast<int>(tasks_.size());
    return 100 * done / totalTasks_;
}
