#pragma once
// A task finished by code instead of a coroutine: a panel's answer, an outside SDK's callback.
//
//   TaskCompletionSource<PanelResult> _answer;
//   Task<PanelResult> Show() { ...; return _answer.GetTask(); }
//   void OnRewardButtonClicked() { _answer.TrySetResult(PanelResult::GetFreeReward); }
//
// Awaiting tasks resume in the next task phase of the frame loop (the same frame when it is completed
// before that phase). Copies share one task. When the last copy goes away before it was completed,
// the task is cancelled: nobody can complete it any more, so its waiters end instead of hanging.
#include <memory>

#include "engine/core/Errors.h"
#include "engine/tasks/Task.h"

namespace engine {

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _keeper(std::make_shared<Keeper>()) {}

    Task<T> GetTask() const { return detail::TaskAccess::FromState(_keeper->state); }
    bool IsCompleted() const { return _keeper->state->IsDone(); }

    template <class U>
    requires(!std::is_void_v<T> && std::convertible_to<U, T>) bool TrySetResult(U&& value) {
        if (IsCompleted()) return false;
        _keeper->state->value.emplace(std::forward<U>(value));
        return detail::SettleExternally(_keeper->state, TaskStatus::Succeeded, nullptr);
    }
    bool TrySetResult() requires std::is_void_v<T> {
        return detail::SettleExternally(_keeper->state, TaskStatus::Succeeded, nullptr);
    }
    bool TrySetException(std::exception_ptr error) {
        return detail::SettleExternally(_keeper->state, TaskStatus::Faulted, std::move(error));
    }
    bool TrySetCancelled() {
        return detail::SettleExternally(_keeper->state, TaskStatus::Cancelled, nullptr);
    }

    // The same, throwing InvalidOperationException when the task was already completed.
    template <class... U>
    void SetResult(U&&... value) {
        if (!TrySetResult(std::forward<U>(value)...)) ThrowCompleted();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowCompleted();
    }
    void SetCancelled() {
        if (!TrySetCancelled()) ThrowCompleted();
    }

private:
    struct Keeper {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Keeper() = default;
        Keeper(const Keeper&) = delete;
        Keeper& operator=(const Keeper&) = delete;
        ~Keeper() { detail::SettleExternally(state, TaskStatus::Cancelled, nullptr); }
    };

    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException("The completion source's task was already completed");
    }

    std::shared_ptr<Keeper> _keeper;
};

}  // namespace engine
