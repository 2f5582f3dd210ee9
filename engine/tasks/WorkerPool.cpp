#include "engine/tasks/WorkerPool.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Below the frame thread, so a burst of work never takes its turn on a busy processor.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a thread has a niceness of its own; failing to change it only costs smoothness.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

WorkerPool::WorkerPool(size_t threads, WorkerPoolOptions options)
    : _size(std::max<size_t>(1, threads)), _options(options) {}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        if (!_options.finishWaitingJobs) dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

size_t WorkerPool::BackgroundThreads() {
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
}

void WorkerPool::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (_threads.size() < _size) _threads.emplace_back([this] { Loop(); });
    }
    _wake.notify_one();
}

void WorkerPool::Loop() {
    if (_options.lowerPriority) LowerThisThreadsPriority();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // stopping, and nothing left to do
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();  // a packaged task: its error goes to its future
    }
}

}  // namespace engine
