#pragma once
// Waiting on several tasks, and going on after a cancelled one.
//
//   co_await WhenAll(FlyCoins(), PlayClaps());         // all of them; fails if one failed
//   size_t first = co_await WhenAny(std::move(list));  // index of the first to finish
//   bool finished = co_await CatchCancel(Sequence(token));  // false when it was cancelled
//
// The tasks handed over are started at once, in order, in the chain of the awaiting task (same owner).
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace detail {

// Starts the given tasks in the awaiting frame's chain without suspending it.
template <class T>
struct StartInChainOf {
    using IsFrameAwaitable = void;
    std::vector<Task<T>>* tasks;

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        for (Task<T>& task : *tasks)
            TaskAccess::StartInChain(task, handle.promise().context);
        return false;
    }
    void await_resume() const noexcept {}
};

// Ends the awaiting task as cancelled.
struct CancelThisTask {
    using IsFrameAwaitable = void;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        TaskScheduler::Cancel(handle.promise());
    }
    void await_resume() const noexcept {}
};

template <class T>
TaskAwaiter<T, AwaitMode::Settle> UntilSettled(Task<T>& task) {
    return TaskAwaiter<T, AwaitMode::Settle>(task);
}

// After every task settled: the first failure in order (all count as observed), else cancelled if one
// was, else nothing.
template <class T>
bool RethrowFirstFailure(std::vector<Task<T>>& tasks) {
    std::exception_ptr first;
    bool cancelled = false;
    for (Task<T>& task : tasks) {
        if (task.IsFaulted() && !first)
            first = task.Exception();
        else if (task.IsFaulted())
            task.Exception();
        cancelled = cancelled || task.IsCancelled();
    }
    if (first) std::rethrow_exception(first);
    return cancelled;
}

template <class T>
Task<> Discard(Task<T> task) {
    co_await task;
}

}  // namespace detail

// Resumes once every task has finished. Fails with the first failure (in the order given) if one
// failed; is cancelled if one was cancelled and none failed.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    detail::StartInChainOf<void> start{&tasks};
    co_await start;
    for (Task<>& task : tasks)
        co_await detail::UntilSettled(task);
    detail::CancelThisTask cancel;
    if (detail::RethrowFirstFailure(tasks)) co_await cancel;
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::StartInChainOf<T> start{&tasks};
    co_await start;
    for (Task<T>& task : tasks)
        co_await detail::UntilSettled(task);
    detail::CancelThisTask cancel;
    if (detail::RethrowFirstFailure(tasks)) co_await cancel;
    std::vector<T> values;
    values.reserve(tasks.size());
    for (Task<T>& task : tasks)
        values.push_back(task.Result());
    co_return values;
}

template <class... Ts>
requires(sizeof...(Ts) > 1) Task<> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<>> all;
    (all.push_back(detail::Discard(std::move(tasks))), ...);
    return WhenAll(std::move(all));
}

// Resumes with the index of the first task that finishes, or fails with its failure. Cancelled tasks
// do not count; if all are cancelled, so is this. The others keep running (same owner).
template <class T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentOutOfRangeException("tasks");
    detail::StartInChainOf<T> start{&tasks};
    co_await start;
    auto first = std::make_shared<detail::TaskState<size_t>>();
    auto remaining = std::make_shared<size_t>(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        detail::TaskAccess::State(tasks[i])->OnSettled([first, remaining, i](detail::TaskStateBase& settled) {
            if (first->IsDone()) return;
            if (settled.Status() == TaskStatus::Cancelled) {
                if (--*remaining == 0) detail::SettleExternally(first, TaskStatus::Cancelled, nullptr);
                return;
            }
            first->value = i;
            detail::SettleExternally(first, TaskStatus::Succeeded, nullptr);
        });
    }
    size_t index = co_await detail::TaskAccess::FromState(first);
    if (tasks[index].IsFaulted()) std::rethrow_exception(tasks[index].Exception());
    co_return index;
}

template <class... Ts>
requires(sizeof...(Ts) > 1) Task<size_t> WhenAny(Task<Ts>... tasks) {
    std::vector<Task<>> all;
    (all.push_back(detail::Discard(std::move(tasks))), ...);
    return WhenAny(std::move(all));
}

// Awaits the task; when it is cancelled the awaiting task goes on instead of ending. Resumes with
// true (or the value) when it ran to the end, false (or empty) when it was cancelled; a failure still
// rethrows. The awaiting task's own owner still ends it as usual.
template <class T>
class CatchCancelAwaitable {
public:
    using IsFrameAwaitable = void;
    explicit CatchCancelAwaitable(Task<T>&& task) : _owned(std::move(task)), _task(&_owned) {}
    explicit CatchCancelAwaitable(Task<T>& task) : _task(&task) {}
    CatchCancelAwaitable(const CatchCancelAwaitable&) = delete;
    CatchCancelAwaitable& operator=(const CatchCancelAwaitable&) = delete;

    detail::TaskAwaiter<T, detail::AwaitMode::CatchCancel> operator co_await() {
        return detail::TaskAwaiter<T, detail::AwaitMode::CatchCancel>(*_task);
    }

private:
    Task<T> _owned;
    Task<T>* _task;
};

template <class T>
CatchCancelAwaitable<T> CatchCancel(Task<T>&& task) {
    return CatchCancelAwaitable<T>(std::move(task));
}
template <class T>
CatchCancelAwaitable<T> CatchCancel(Task<T>& task) {
    return CatchCancelAwaitable<T>(task);
}

}  // namespace engine
