/*
 * Submits jobs to WorkerPool and follows them through the futures it returns, which deliver either
 * the result or the exception of the job. One worker shows the order of the queue, three show jobs
 * running side by side, and a pool destroyed with work left shows what becomes of running and
 * waiting jobs.
 */
#include "platform/system/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(WorkerPool, RunsJobsInTheOrderGivenAndHandsBackResultsAndErrors) {
    sys::WorkerPool pool(1);
    std::vector<int> order;
    std::mutex m;
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i)
        results.push_back(pool.submit([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
            return i * i;
        }));
    // The exception is thrown on the worker's thread, kept in the future and thrown again by get
    // on the test's thread.
    auto failing = pool.submit([]() -> std::string { throw std::runtime_error("no art"); });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(results[std::size_t(i)].get(), i * i);
    try {
        failing.get();
        FAIL() << "expected the job's error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no art");
    }
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i)
        expected[std::size_t(i)] = i;
    // Read without the lock, because get has returned for each job that writes to it.
    EXPECT_EQ(order, expected) << "one worker takes the jobs first come, first served";
}

TEST(WorkerPool, SeveralWorkersRunJobsAtOnce) {
    sys::WorkerPool pool(3);
    std::atomic<int> waiting{0};
    std::vector<std::future<bool>> jobs;
    // Each job waits until all three are running: only possible when they run side by side.
    for (int i = 0; i < 3; ++i)
        jobs.push_back(pool.submit([&] {
            ++waiting;
            // The deadline turns a failure into a result: with too few workers the first job would
            // otherwise wait for ever for the others, whereas now it returns false.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (waiting.load() < 3 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            return waiting.load() >= 3;
        }));
    for (auto& j : jobs)
        EXPECT_TRUE(j.get());
}

TEST(WorkerPool, GoingAwayFinishesTheJobUnderWayAndDropsTheRest) {
    // Declared outside the block with the pool, since the running job uses them until the pool's
    // destructor has finished and they are checked after that.
    std::atomic<bool> started{false}, release{false};
    std::atomic<int> ran{0};
    std::future<void> first, second;
    std::thread letGo;
    {
        sys::WorkerPool pool(1);
        first = pool.submit([&] {
            started = true;
            while (!release.load())
                std::this_thread::yield();
            ++ran;
        });
        second = pool.submit([&] { ++ran; });
        // Waits until the first job is really running. Otherwise the pool could go away with both
        // jobs still queued and drop the two of them.
        while (!started.load())
            std::this_thread::yield();
        // Lets the first job end only once the pool is going away.
        letGo = std::thread([&] {
            // The pause gives the test's thread time to leave the block and enter the pool's
            // destructor, which then has to wait for the job still spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
    }
    // A std::thread that is still joinable when destroyed ends the program, so this comes before
    // the checks.
    letGo.join();
    // Only the first job counted; the second was still waiting behind it on the single worker.
    EXPECT_EQ(ran.load(), 1);
    EXPECT_NO_THROW(first.get());
    EXPECT_THROW(second.get(), std::future_error) << "a dropped job reports a broken promise";
    EXPECT_THROW(sys::WorkerPool(0), std::invalid_argument);
    EXPECT_GE(sys::WorkerPool::availableCores(), 1);
}

} // namespace
