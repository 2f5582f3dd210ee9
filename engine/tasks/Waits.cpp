/*
 * Parks a coroutine on the frame scheduler and, once it resumes, turns an error left in its
 * promise into an exception at the co_await.
 */
#include "engine/tasks/Waits.h"

#include <utility>

#include "engine/tasks/TaskScheduler.h"

namespace engine {

void FrameWait::Suspend(detail::PromiseBase& promise) {
    _promise = &promise;
    promise.waitToken = &_token;
    promise.waitError = nullptr;
    TaskScheduler& scheduler = *promise.context->scheduler;
    if (scheduler.ShouldEnd(promise)) {
        TaskScheduler::Cancel(promise);  // frees this frame, and this awaiter with it
        return;
    }
    scheduler.AddWait(promise, *this);
}

void FrameWait::await_resume() const {
    // Still null when await_ready let the coroutine go on without suspending, as for a delay of 0.
    if (!_promise) return;
    _promise->waitToken = nullptr;
    if (auto error = std::exchange(_promise->waitError, nullptr)) std::rethrow_exception(error);
}

}  // namespace engine
