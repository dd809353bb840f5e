/*
 * Runs queued jobs on a fixed set of threads that share one queue, guarded by mutex_. enqueue()
 * appends a job and wakes one worker, and each worker loops in run(), taking the front job under
 * the lock and running it unlocked. The destructor sets stopping_, empties the queue and joins the
 * threads.
 */
#include "platform/system/WorkerPool.h"

#include <sched.h>

#include <stdexcept>

namespace sys {

WorkerPool::WorkerPool(int workers) {
    if (workers < 1) throw std::invalid_argument("WorkerPool: at least one worker");
    threads_.reserve(static_cast<std::size_t>(workers));
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Swapped out under the lock but destroyed only after the joins, so the destructors of
        // dropped jobs never run with mutex_ held.
        dropped.swap(queue_);
    }
    wake_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void WorkerPool::enqueue(std::function<void()> run) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(run));
    }
    wake_.notify_one();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping_ ended the wait; a job still queued is run first.
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task(); // an error is kept in the job's future
    }
}

int WorkerPool::availableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    const int n = CPU_COUNT(&set);
    return n > 0 ? n : 1;
}

} // namespace sys
