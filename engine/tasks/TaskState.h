#pragma once
// Inner workings shared by Task, its promise, the completion source and the scheduler. Game code uses
// Task.h; nothing here is meant to be called directly.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Lifetime.h"

namespace engine {

class CancellationToken;
class TaskOwner;
class TaskScheduler;

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

namespace detail {

class PromiseBase;
class TaskStateBase;

// Marks the types a task may co_await: only these know how to come back through the frame loop.
template <class A>
concept FrameAwaitable = requires {
    typename std::remove_cvref_t<A>::IsFrameAwaitable;
};

// What a chain of awaiting frames shares: where it resumes and what it belongs to.
struct TaskContext {
    TaskScheduler* scheduler;
    Lifetime owner;
    std::string name;  // the started task's, for the list of waiting tasks
};

struct Awaiting {
    PromiseBase* promise;
    bool resumeOnCancel;  // CatchCancel: a cancelled task resumes the awaiter instead of ending it
};

struct Settled {
    std::vector<Awaiting> awaiters;
    std::vector<std::function<void(TaskStateBase&)>> callbacks;
};

// The outcome of one task, shared by every Task handle to it and by the frame that computes it.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A failure nobody looked at is logged here, when the last handle lets go.
    virtual ~TaskStateBase();

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return _error; }
    void MarkObserved() { _observed = true; }
    void RethrowIfFaulted() {
        if (_status != TaskStatus::Faulted) return;
        _observed = true;
        std::rethrow_exception(_error);
    }

    void SetName(std::string name, const Lifetime& owner) {
        _name = std::move(name);
        _owner = owner;
    }

    void AddAwaiter(PromiseBase& promise, bool resumeOnCancel) {
        _awaiters.push_back({&promise, resumeOnCancel});
    }
    void RemoveAwaiter(PromiseBase& promise);
    // Runs when the task settles (at once if it already has).
    void OnSettled(std::function<void(TaskStateBase&)> callback);

    // Moves to its final status and hands back who was waiting.
    Settled Settle(TaskStatus status, std::exception_ptr error = nullptr);

private:
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _observed = false;
    std::string _name;
    std::optional<Lifetime> _owner;
    std::vector<Awaiting> _awaiters;
    std::vector<std::function<void(TaskStateBase&)>> _callbacks;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

class PromiseBase {
public:
    std::shared_ptr<TaskContext> context;  // set when the frame starts
    std::shared_ptr<TaskStateBase> state;
    std::coroutine_handle<> self;

    // What the frame is suspended on right now.
    const CancellationToken* waitToken = nullptr;  // lives in the awaiter, inside the suspended frame
    std::exception_ptr waitError;                  // a wait condition that threw
    TaskStateBase* awaited = nullptr;              // the task it waits for, if any
    size_t parkedSlot = kNotParked;
    static constexpr size_t kNotParked = static_cast<size_t>(-1);

    // The outcome, published at the final suspension.
    TaskStatus outcome = TaskStatus::Succeeded;
    std::exception_ptr error;

    void unhandled_exception() noexcept {
        outcome = TaskStatus::Faulted;
        error = std::current_exception();
    }

    template <class A>
    A&& await_transform(A&& awaitable) noexcept {
        static_assert(FrameAwaitable<A>,
                      "A task can only await tasks and the frame-loop waits (DelayScaled, NextFrame, ...)");
        return std::forward<A>(awaitable);
    }
};

// Defined with the scheduler.
std::coroutine_handle<> FinishFrame(PromiseBase& promise) noexcept;
std::coroutine_handle<> AwaitState(PromiseBase& awaiter, const std::shared_ptr<TaskStateBase>& state,
                                   PromiseBase* unstartedChild, bool resumeOnCancel);
void StartRoot(PromiseBase& promise, const TaskOwner& owner, std::string name);
void StartChild(PromiseBase& promise, const std::shared_ptr<TaskContext>& context);
// Settles a state that no frame computes (completion sources, ready-made tasks) and wakes its awaiters.
bool SettleExternally(const std::shared_ptr<TaskStateBase>& state, TaskStatus status,
                      std::exception_ptr error);

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        return FinishFrame(handle.promise());
    }
    void await_resume() const noexcept {}
};

}  // namespace detail
}  // namespace engine
