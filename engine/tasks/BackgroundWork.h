#pragma once
// Work another thread does for a task: a file read, a save. A window keeps drawing frames while it is
// done. A headless run makes its frames from a fixed step as fast as the machine goes, so a busy
// machine would let more of them pass before a file is read; it holds the asking frame until the work
// is done instead, and a script meets the same frame on every run.
//
//   co_await AwaitBackgroundWork(_worker.Post(job));  // resumes with the job's result or error
#include <chrono>
#include <future>
#include <type_traits>

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

// Set by the app for its backend: on for a headless run, off in a window.
void SetFramesWaitForBackgroundWork(bool wait);
bool FramesWaitForBackgroundWork();

// Resumes on the frame thread once the work behind the future is done (first in the next frame's task
// phase), with its result or its error.
template <class T>
Task<T> AwaitBackgroundWork(std::future<T> work) {
    if (FramesWaitForBackgroundWork()) work.wait();
    auto done = [&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    co_await WaitUntil(done);
    if constexpr (std::is_void_v<T>)
        work.get();
    else
        co_return work.get();
}

}  // namespace engine
