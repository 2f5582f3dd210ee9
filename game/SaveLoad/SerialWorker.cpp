/*
 * Runs jobs one at a time on a single thread in the order they were queued. The first Enqueue
 * starts the thread and the destructor joins it; _mutex guards the queue and the stop flag.
 */
#include "game/SaveLoad/SerialWorker.h"

namespace game::SaveLoad {

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SerialWorker::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
    }
    _wake.notify_one();
}

void SerialWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            // A stop request does not end the loop while jobs remain, so the destructor waits for
            // queued work.
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // stopping, and nothing left to do
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run outside the lock, so a slow job does not block Enqueue.
        job();  // a packaged task: its error goes to its future
    }
}

}  // namespace game::SaveLoad
