#pragma once
// One background thread that runs file jobs one at a time, in the order they were posted. Saves of a
// record therefore reach its file in call order, whether they were made synchronously or not.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace game::SaveLoad {

class SerialWorker {
public:
    SerialWorker() = default;
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;
    // Finishes every job already posted (a pending save still reaches its file), then stops.
    ~SerialWorker();

    // Runs job after everything posted before it; the future carries its result or its error.
    template <class F>
    std::future<std::invoke_result_t<F>> Post(F job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

    // Post and wait: the caller sees the result or the error as if it had run the job itself.
    template <class F>
    std::invoke_result_t<F> Run(F job) {
        return Post(std::move(job)).get();
    }

private:
    void Enqueue(std::function<void()> job);
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;  // started with the first job
};

}  // namespace game::SaveLoad
