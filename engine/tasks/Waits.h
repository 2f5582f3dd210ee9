#pragma once
// The frame-loop waits a task can co_await. Each names the time it counts: scaled game time stands
// still while the time scale is 0, unscaled time does not. Each takes an optional token: once it is
// cancelled the wait ends its chain (the continuation never runs).
//
//   co_await DelayScaled(0.5f);                    // half a second of game time; 0 or less: at once
//   co_await DelayUnscaled(1.0f);                  // real time, runs while paused
//   co_await NextFrame();                          // the next frame's task phase
//   auto ended = [self] { return !self || !self->_rewardedInProgress; };  // (AdService)
//   co_await WaitUntil(ended);                     // polled once per frame, first in the next frame
//   co_await DelayScaled(1.0f, DestroyToken(Owner()));  // also ends when this object is destroyed
//
// g++ 12 destroys a lambda or a braced temporary written inside a co_await expression twice, which
// corrupts one that owns something (a Handle, a shared_ptr, a string). So the condition is named
// first, and WaitUntil does not compile with an owning condition handed over as a temporary.
// tools/check-co-await.sh (run with the unit tests) finds any brace inside a co_await.
#include <functional>
#include <type_traits>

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

namespace detail {
// A condition passed as a temporary that owns something: unsafe inside a co_await (see above).
template <class F>
concept OwningTemporary =
    !std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// A condition that captures only references or `this` may be passed as a temporary; one that owns
// its captures is passed by name (as a temporary the call does not compile).
template <class F>
requires std::is_invocable_r_v<bool, F&> &&(!detail::OwningTemporary<F>)FrameWait
    WaitUntil(F&& condition, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::Condition, 0, std::function<bool()>(condition), std::move(token));
}

}  // namespace engine
