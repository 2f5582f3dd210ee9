#pragma once
// The frame-loop waits a task can co_await. Each names the time it counts: scaled game time stands
// still while the time scale is 0, unscaled time does not. Each takes an optional token: once it is
// cancelled the wait ends its chain (the continuation never runs).
//
//   co_await DelayScaled(0.5f);                    // half a second of game time; 0 or less: at once
//   co_await DelayUnscaled(1.0f);                  // real time, runs while paused
//   co_await NextFrame();                          // the next frame's task phase
//   co_await WaitUntil([&] { return _done; });     // polled once per frame, first in the next frame
//   co_await DelayScaled(1.0f, DestroyToken(Owner()));  // also ends when this object is destroyed
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskState.h"

namespace engine {

class FrameWait {
public:
    using IsFrameAwaitable = void;
    enum class Kind : uint8_t { ScaledTime, UnscaledTime, NextFrame, Condition };

    FrameWait(Kind kind, float seconds, std::function<bool()> condition, CancellationToken token)
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)), _token(std::move(token)) {}

    bool await_ready() const noexcept {
        bool timed = _kind == Kind::ScaledTime || _kind == Kind::UnscaledTime;
        return timed && _seconds <= 0 && !_token.IsCancellationRequested();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle.promise());
    }
    // Rethrows what a wait condition threw.
    void await_resume() const;

    Kind GetKind() const { return _kind; }
    float Seconds() const { return _seconds; }
    bool CheckCondition() const { return _condition(); }

private:
    void Suspend(detail::PromiseBase& promise);

    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
    CancellationToken _token;
    detail::PromiseBase* _promise = nullptr;
};

inline FrameWait DelayScaled(float seconds, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::ScaledTime, seconds, nullptr, std::move(token));
}
inline FrameWait DelayUnscaled(float seconds, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::UnscaledTime, seconds, nullptr, std::move(token));
}
inline FrameWait NextFrame(CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::NextFrame, 0, nullptr, std::move(token));
}
inline FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::Condition, 0, std::move(condition), std::move(token));
}

}  // namespace engine
