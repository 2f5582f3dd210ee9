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

TEST(WorkerPool, NoMoreJobsRunAtOnceThanItHasThreads) {
    std::atomic<int> running{0}, most{0};
    std::vector<std::future<void>> jobs;
    {
        engine::WorkerPool pool(2);
        for (int i = 0; i < 12; ++i)
            jobs.push_back(pool.Post([&] {
                const int now = ++running;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --running;
            }));
        for (auto& job : jobs)
            job.wait();
    }
    EXPECT_EQ(most, 2);
}

}  // namespace
