// Background jobs on a few threads: results and errors reach their futures, jobs start in the order
// they were posted, and no more run at once than the pool has threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/tasks/WorkerPool.h"
#include "support/RealWork.h"

namespace {

TEST(WorkerPool, ResultsAndErrorsReachTheirFuturesInPostOrderOnOneThread) {
    engine::WorkerPool pool(1);
    std::vector<int> order;  // one thread: no two jobs at once
    std::vector<std::future<int>> results;
    for (int i = 0; i < 5; ++i)
        results.push_back(pool.Post([i, &order] {
            order.push_back(i);
            return i * i;
        }));
    std::future<int> failing = pool.Post([]() -> int { throw std::runtime_error("no such file"); });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(results[i].get(), i * i);
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The jobs stay until two have run side by side (or the one deadline passes: a pool of one thread),
// so both threads are seen at work however the machine schedules them, and never a third.
TEST(WorkerPool, NoMoreJobsRunAtOnceThanItHasThreads) {
    std::atomic<int> running{0}, most{0};
    std::vector<std::future<void>> jobs;
    const auto giveUp = std::chrono::steady_clock::now() + testsupport::kRealWorkDeadline;
    {
        engine::WorkerPool pool(2);
        for (int i = 0; i < 12; ++i)
            jobs.push_back(pool.Post([&] {
                const int now = ++running;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                while (most < 2 && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --running;
            }));
        for (auto& job : jobs)
            job.wait();
    }
    EXPECT_EQ(most, 2);
}

// A pool asked to finish its waiting jobs runs them all before its end: a save posted behind a long
// one still reaches its file.
TEST(WorkerPool, APoolThatFinishesItsJobsRunsTheOnesStillWaitingAtItsEnd) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran{0};
    std::future<void> first, waiting;
    std::thread opener;
    {
        engine::WorkerPool pool(1, {.finishWaitingJobs = true, .lowerPriority = false});
        std::promise<void> started;
        first = pool.Post([&started, &ran, released] {
            started.set_value();
            released.wait();
            ++ran;
        });
        waiting = pool.Post([&ran] { ++ran; });
        started.get_future().wait();  // the first job runs; the second waits behind it
        opener = std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            release.set_value();
        });
    }  // the pool ends while the second job may still be waiting
    opener.join();
    EXPECT_NO_THROW(first.get());
    EXPECT_NO_THROW(waiting.get());
    EXPECT_EQ(ran, 2);
}

}  // namespace
