#pragma once
// A few background threads that take jobs in the order they were posted. Work that comes in bursts
// (every picture of a level at once) runs on these instead of a thread per job, so the frame thread
// and the renderer keep the processor they need; the threads also run at a lower priority where the
// system allows it.
//
//   engine::WorkerPool pool(2);
//   std::future<Image> picture = pool.Post([path] { return Draw(path); });
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

struct WorkerPoolOptions {
    // At the pool's end: run the jobs still waiting (a save that must reach its file), or drop them.
    bool finishWaitingJobs = false;
    // Below the frame thread, for bursts the frame must not wait on.
    bool lowerPriority = true;
};

class WorkerPool {
public:
    // Threads start with the first job. With one thread, jobs run one at a time in posting order.
    explicit WorkerPool(size_t threads, WorkerPoolOptions options = {});
    // Finishes the jobs already running; a job still waiting runs or is dropped, as the options say
    // (a dropped job's future reports std::future_errc::broken_promise).
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // A pool for work the frame must not wait on: half the processor's cores, between 1 and 4.
    static size_t BackgroundThreads();

    // The future carries the job's result or its error.
    template <class F>
    std::future<std::invoke_result_t<F>> Post(F job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Loop();

    size_t _size;
    WorkerPoolOptions _options;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
