#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace sys {

// A few threads for pure work that the frame loop hands off and collects again (rasterising art,
// synthesising sounds). Jobs start in the order they were given, each on one worker; what a job
// makes is handed back through its future, an error it throws included. Nothing visible and no
// callback of the game may run in a job: the frame loop stays the one thread of the game.
class WorkerPool {
  public:
    // At least one worker (std::invalid_argument otherwise).
    explicit WorkerPool(int workers);
    // Jobs not started yet are dropped (their futures report a broken promise); jobs under way finish.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workers() const { return static_cast<int>(threads_.size()); }
    // Queues a job; its future gives what it returns, or rethrows what it threw.
    template <class Job> std::future<std::invoke_result_t<Job>> submit(Job job) {
        using Result = std::invoke_result_t<Job>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    // The processor cores this process may run on (its affinity), at least 1.
    static int availableCores();

  private:
    void enqueue(std::function<void()> run);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace sys
