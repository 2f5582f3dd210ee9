#pragma once
// Tasks on C++20 coroutines. A function returning Task<T> (Task<> for no value) is a coroutine that
// completes with a value, fails with an exception (kept in the task) or is cancelled.
//
//   Task<> ChangeTier(float delay) {
//       co_await DelayScaled(delay);          // game time: stands still while the time scale is 0
//       ...
//   }
//   StartTask(*this, ChangeTier(0.5f), "ChangeTier");   // fire and forget, owned by this component
//
// Rules:
// - A task does nothing until it is started: awaited by another task (it then shares that task's
//   owner), started with StartTask/Start (it names its owner) or handed to WhenAll/WhenAny. Starting
//   runs it synchronously up to its first suspension. Task is [[nodiscard]] so that a task created and
//   forgotten is a compile error, not a silent no-op.
// - Awaiting a finished task continues synchronously, and so does awaiting a task that finishes without
//   suspending: a chain of such awaits runs in one go.
// - Awaiting a failed task rethrows its exception. Awaiting a cancelled task ends the awaiting task too
//   (its continuation never runs); use CatchCancel (Combinators.h) to go on instead.
// - Every resumption happens on the main thread in the frame loop's task phase, in a fixed order.
// - A failure that nobody awaited or read is logged as an error with the task's name and owner.
// - Parameters: a coroutine keeps references past its first suspension, so take parameters by value
//   (Handles for scene objects). For lambdas use StartTask(owner, lambda), which keeps the lambda alive.
#include <concepts>
#include <string_view>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class Promise;

// How an awaiter treats the awaited task's end.
enum class AwaitMode {
    Normal,       // value or rethrow; a cancelled task ends the awaiter too
    CatchCancel,  // as Normal, but a cancelled task resumes the awaiter with "not finished"
    Settle,       // resumes on any end, rethrows nothing (the combinators read the outcome themselves)
};

template <class T, AwaitMode Mode>
class TaskAwaiter;

struct TaskAccess;

template <class T>
class PromiseReturn : public PromiseBase {
public:
    template <class U>
    requires std::convertible_to<U, T>
    void return_value(U&& value) { static_cast<TaskState<T>&>(*state).value.emplace(std::forward<U>(value)); }
};

template <>
class PromiseReturn<void> : public PromiseBase {
public:
    void return_void() noexcept {}
};

template <class T>
class Promise : public PromiseReturn<T> {
public:
    Promise() { this->state = std::make_shared<TaskState<T>>(); }
    Task<T> get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using IsFrameAwaitable = void;

    // An empty task: not valid, cannot be awaited.
    Task() = default;
    Task(Task&& other) noexcept
        : _state(std::move(other._state)), _unstarted(std::exchange(other._unstarted, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            DropUnstarted();
            _state = std::move(other._state);
            _unstarted = std::exchange(other._unstarted, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { DropUnstarted(); }

    bool IsValid() const { return _state != nullptr; }
    bool IsStarted() const { return _state && !_unstarted; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
    // Finished in any way: succeeded, failed or cancelled.
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    // The failure, if any; reading it counts as observing it.
    std::exception_ptr Exception() const {
        if (!_state) return nullptr;
        _state->MarkObserved();
        return _state->Error();
    }

    // The value of a succeeded task. Rethrows the failure of a failed one; throws
    // InvalidOperationException while it runs or when it was cancelled.
    decltype(auto) Result() const {
        RequireFinished();
        _state->RethrowIfFaulted();
        if (_state->Status() == TaskStatus::Cancelled)
            throw InvalidOperationException("The task was cancelled");
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*TypedState().value);
    }

    // Starts it now, under this owner, running it up to its first suspension. A started task is left
    // alone (it keeps its owner).
    void Start(const TaskOwner& owner, std::string_view name = {}) {
        if (!_state) throw InvalidOperationException("Cannot start an empty task");
        if (!_unstarted) return;
        auto handle = std::exchange(_unstarted, {});
        detail::StartRoot(handle.promise(), owner, std::string(name));
    }

    // Ready-made tasks, for functions that have their answer at once.
    template <class U>
    requires(!std::is_void_v<T> && std::convertible_to<U, T>) static Task FromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::forward<U>(value));
        detail::SettleExternally(state, TaskStatus::Succeeded, nullptr);
        return Task(std::move(state));
    }
    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        detail::SettleExternally(state, TaskStatus::Succeeded, nullptr);
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        detail::SettleExternally(state, TaskStatus::Faulted, std::move(error));
        return Task(std::move(state));
    }
    static Task FromCancelled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        detail::SettleExternally(state, TaskStatus::Cancelled, nullptr);
        return Task(std::move(state));
    }

    using Awaiter = detail::TaskAwaiter<T, detail::AwaitMode::Normal>;
    Awaiter operator co_await() & noexcept { return Awaiter(*this); }
    Awaiter operator co_await() && noexcept { return Awaiter(*this); }

protected:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state, std::coroutine_handle<promise_type> frame = {})
        : _state(std::move(state)), _unstarted(frame) {}

private:
    friend class detail::Promise<T>;
    template <class, detail::AwaitMode>
    friend class detail::TaskAwaiter;
    friend struct detail::TaskAccess;
    template <class>
    friend class TaskCompletionSource;
    template <class>
    friend class RunningTask;
    template <class>
    friend class Task;

    void DropUnstarted() {
        if (_unstarted) std::exchange(_unstarted, {}).destroy();
    }
    void RequireFinished() const {
        if (!IsCompleted()) throw InvalidOperationException("The task has not finished");
    }
    detail::TaskState<T>& TypedState() const { return static_cast<detail::TaskState<T>&>(*_state); }

    std::shared_ptr<detail::TaskStateBase> _state;
    std::coroutine_handle<promise_type> _unstarted;
};

// What StartTask hands back: a running task that may be kept (and awaited or asked later) or dropped.
// Dropping it is fire-and-forget; unlike Task it may be ignored without a warning.
template <class T>
class RunningTask : public Task<T> {
public:
    explicit RunningTask(Task<T>&& task) : Task<T>(std::move(task)) {}
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    this->self = std::coroutine_handle<Promise>::from_promise(*this);
    return Task<T>(std::static_pointer_cast<TaskState<T>>(this->state),
                   std::coroutine_handle<Promise>::from_promise(*this));
}

template <class T, AwaitMode Mode>
class TaskAwaiter {
public:
    using IsFrameAwaitable = void;
    explicit TaskAwaiter(Task<T>& task) : _task(&task) {}

    bool await_ready() const {
        if (!_task->_state) throw InvalidOperationException("Cannot await an empty task");
        if (_task->_unstarted) return false;
        TaskStatus status = _task->_state->Status();
        return status == TaskStatus::Succeeded || status == TaskStatus::Faulted ||
               (Mode != AwaitMode::Normal && status == TaskStatus::Cancelled);
    }

    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase* child = nullptr;
        if (_task->_unstarted) child = &std::exchange(_task->_unstarted, {}).promise();
        return AwaitState(handle.promise(), _task->_state, child, Mode != AwaitMode::Normal);
    }

    // Normal: the value. CatchCancel: true / the value when it ran to the end, false / empty when it was
    // cancelled. Settle: nothing.
    auto await_resume() const {
        TaskStateBase& state = *_task->_state;
        if constexpr (Mode == AwaitMode::Settle) {
            return;
        } else {
            state.RethrowIfFaulted();
            if constexpr (Mode == AwaitMode::CatchCancel) {
                bool finished = state.Status() == TaskStatus::Succeeded;
                if constexpr (std::is_void_v<T>)
                    return finished;
                else
                    return finished ? std::optional<T>(*_task->TypedState().value) : std::optional<T>();
            } else if constexpr (!std::is_void_v<T>) {
                return T(*_task->TypedState().value);
            }
        }
    }

private:
    Task<T>* _task;
};

// Lets the combinators and the completion source reach what game code must not.
struct TaskAccess {
    template <class T>
    static Task<T> FromState(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
    template <class T>
    static const std::shared_ptr<TaskStateBase>& State(const Task<T>& task) {
        return task._state;
    }
    // Starts a task inside the chain of an awaiting frame (same owner), up to its first suspension.
    template <class T>
    static void StartInChain(Task<T>& task, const std::shared_ptr<TaskContext>& context) {
        if (!task._unstarted) return;
        auto handle = std::exchange(task._unstarted, {});
        StartChild(handle.promise(), context);
    }
};

template <class T>
struct IsTaskType : std::false_type {};
template <class T>
struct IsTaskType<Task<T>> : std::true_type {};
template <class T>
struct IsTaskType<RunningTask<T>> : std::true_type {};

template <class F>
concept TaskFactory = std::invocable<F&> && IsTaskType<std::invoke_result_t<F&>>::value;

// The lambda lives in this frame (a coroutine keeps its parameters), so its captures outlive every
// suspension of the task it makes.
template <class F, class R = std::invoke_result_t<F&>>
R KeepAliveAndRun(F makeTask) {
    if constexpr (std::is_same_v<R, Task<void>>)
        co_await makeTask();
    else
        co_return co_await makeTask();
}

}  // namespace detail

// Starts a task under an owner, synchronously up to its first suspension. The name shows in the log if
// it fails unobserved.
template <class T>
RunningTask<T> StartTask(const TaskOwner& owner, Task<T> task, std::string_view name = {}) {
    task.Start(owner, name);
    return RunningTask<T>(std::move(task));
}

// The same for a lambda (or other callable) that makes the task; the callable is kept alive as long as
// the task runs.
template <class F>
requires detail::TaskFactory<F>
auto StartTask(const TaskOwner& owner, F makeTask, std::string_view name = {}) {
    return StartTask(owner, detail::KeepAliveAndRun(std::move(makeTask)), name);
}

}  // namespace engine
