#pragma once
// One background thread that runs file jobs one at a time, in the order they were posted. Saves of a
// record therefore reach its file in call order, whether they were made synchronously or not.
#include <future>
#include <type_traits>

#include "engine/tasks/WorkerPool.h"

namespace game::SaveLoad {

class SerialWorker {
public:
    // Runs job after everything posted before it; the future carries its result or its error.
    template <class F>
    std::future<std::invoke_result_t<F>> Post(F job) {
        return _pool.Post(std::move(job));
    }

    // Post and wait: the caller sees the result or the error as if it had run the job itself.
    template <class F>
    std::invoke_result_t<F> Run(F job) {
        return Post(std::move(job)).get();
    }

private:
    // At the end every job already posted still runs: a pending save reaches its file. Saves keep
    // the normal priority, as a player quitting waits for them.
    engine::WorkerPool _pool{1, {.finishWaitingJobs = true, .lowerPriority = false}};
};

}  // namespace game::SaveLoad
