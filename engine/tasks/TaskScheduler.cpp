/*
 * Keeps suspended coroutine frames in three lists (frame-loop waits, parked awaiters, ready
 * frames) and resumes or frees them in the task phase. When a task ends, its state is settled, its
 * frame is destroyed, and Wake then continues, queues or cancels the frames that awaited it, so
 * cancellation climbs a chain from the inner frame outwards. The lists hold raw promise pointers,
 * so a frame has to leave them before it is resumed or destroyed. A resumed task can re-enter the
 * scheduler, which is why slots are nulled during a pass and erased only after the outermost one.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/objects/WorldSystem.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/Waits.h"

namespace engine {

// --- task states ---

namespace detail {

TaskStateBase::~TaskStateBase() {
    if (_status != TaskStatus::Faulted || _observed) return;
    // An exception_ptr can only be read by rethrowing it; an exception not derived from
    // std::exception keeps this text.
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string name = _name.empty() ? std::string("(unnamed)") : _name;
    std::string owner = _owner ? " of " + _owner->Describe() : std::string();
    Log::Error("Tasks", "Unobserved failure in task '" + name + "'" + owner + ": " + what);
}

void TaskStateBase::RemoveAwaiter(PromiseBase& promise) {
    std::erase_if(_awaiters, [&](const Awaiting& a) { return a.promise == &promise; });
}

void TaskStateBase::OnSettled(std::function<void(TaskStateBase&)> callback) {
    if (IsDone())
        callback(*this);
    else
        _callbacks.push_back(std::move(callback));
}

// Records the outcome and hands out the waiters without waking them: the caller must pass the
// result to Wake. The lists are cleared because a moved-from vector has no specified contents.
Settled TaskStateBase::Settle(TaskStatus status, std::exception_ptr error) {
    _status = status;
    _error = std::move(error);
    Settled settled{std::move(_awaiters), std::move(_callbacks)};
    _awaiters.clear();
    _callbacks.clear();
    return settled;
}

// The promise lives inside the frame, so the state handle, the waiters and the frame handle are
// all taken out before the destroy. The local state handle also keeps the outcome alive for Wake
// when the frame held the last one.
std::coroutine_handle<> FinishFrame(PromiseBase& promise) noexcept {
    std::shared_ptr<TaskStateBase> state = promise.state;
    Settled settled = state->Settle(promise.outcome, promise.error);
    std::coroutine_handle<> frame = promise.self;
    frame.destroy();  // nothing of the promise may be touched from here on
    return TaskScheduler::Wake(*state, std::move(settled), true);
}

std::coroutine_handle<> AwaitState(PromiseBase& awaiter, const std::shared_ptr<TaskStateBase>& state,
                                   PromiseBase* unstartedChild, bool resumeOnCancel) {
    TaskScheduler& scheduler = *awaiter.context->scheduler;
    if (!unstartedChild && state->Status() == TaskStatus::Cancelled) {
        TaskScheduler::Cancel(awaiter);
        return std::noop_coroutine();
    }
    // The awaiter is registered and parked before the child's handle is returned, because the
    // child may finish without ever suspending and Wake must then find it. A state already settled
    // with a value or an error must not get this far: its waiters were handed out earlier and
    // nothing would wake this one.
    state->AddAwaiter(awaiter, resumeOnCancel);
    awaiter.awaited = state.get();
    scheduler.Park(awaiter);
    if (!unstartedChild) return std::noop_coroutine();
    unstartedChild->context = awaiter.context;
    return unstartedChild->self;
}

void StartRoot(PromiseBase& promise, const TaskOwner& owner, std::string name) {
    // The context takes a copy of the name before the next statement moves it away. It must also
    // be set before ShouldEnd, which reads the owner from it; a task whose owner is already gone
    // is cancelled without running a line of its body.
    promise.context =
        std::make_shared<TaskContext>(TaskContext{&owner.Scheduler(), owner.GetLifetime(), name});
    promise.state->SetName(std::move(name), owner.GetLifetime());
    if (owner.Scheduler().ShouldEnd(promise)) {
        TaskScheduler::Cancel(promise);
        return;
    }
    promise.self.resume();
}

void StartChild(PromiseBase& promise, const std::shared_ptr<TaskContext>& context) {
    promise.context = context;
    if (context->scheduler->ShouldEnd(promise)) {
        TaskScheduler::Cancel(promise);
        return;
    }
    promise.self.resume();
}

// The first settlement wins and later ones return false. Awaiters are never continued from inside
// this call: they are queued as ready or cancelled, so the caller's code is not interleaved with
// theirs.
bool SettleExternally(const std::shared_ptr<TaskStateBase>& state, TaskStatus status,
                      std::exception_ptr error) {
    if (state->IsDone()) return false;
    std::shared_ptr<TaskStateBase> keep = state;  // a woken awaiter may drop the last other handle
    TaskScheduler::Wake(*keep, keep->Settle(status, std::move(error)), false);
    return true;
}

}  // namespace detail

// --- the scheduler ---

namespace {

// A wait can be past due before the next phase looks at it, so -0.03 is shown as "0.00 s" rather
// than as a negative time.
std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", std::max(0.0, seconds));
    return text;
}

}  // namespace

TaskScheduler& TaskScheduler::Of(World& world) {
    return WorldSystem<TaskScheduler>(world);
}

TaskScheduler::TaskScheduler(World& world) : _world(&world) {
    _hook = world.AddHook(FramePhase::Tasks, [this] { RunPhase(); });
    _unloadingSub = world.SceneUnloading.Add([this](Scene& scene) { OnSceneUnloading(scene); });
    _loadedSub = world.SceneLoaded.Add([this](Scene&) {
        _closing = nullptr;
        _closingLife.reset();
    });
}

TaskScheduler::~TaskScheduler() {
    _world->RemoveHook(_hook);
    _world->SceneUnloading.Remove(_unloadingSub);
    _world->SceneLoaded.Remove(_loadedSub);
    // Free every frame still waiting; nothing resumes any more.
    _shuttingDown = true;
    SweepAll();
}

const Time& TaskScheduler::GetTime() const {
    return _world->GetTime();
}

// Uses the counters because both slot lists may contain nulled entries, and skips the ready
// entries already taken by a drain in progress.
size_t TaskScheduler::SuspendedCount() const {
    return _waitCount + _parkedCount + (_ready.size() - _readyHead);
}

std::vector<WaitingTask> TaskScheduler::Waiting() const {
    std::vector<WaitingTask> waiting;
    std::vector<const detail::TaskContext*> listed;
    auto add = [&](const detail::PromiseBase& promise, std::string what) {
        const detail::TaskContext& context = *promise.context;
        const std::string owner = context.owner.Describe();
        listed.push_back(&context);
        waiting.push_back(
            {context.name.empty() ? std::string("(unnamed)") : context.name, owner, std::move(what)});
    };
    const Time& time = GetTime();
    for (const Wait& entry : _waits) {
        if (!entry.promise) continue;
        switch (entry.wait->GetKind()) {
            case FrameWait::Kind::ScaledTime:
                add(*entry.promise,
                    "a delay, " + SecondsText(entry.due - time.TimeSinceStart()) + " of game time left");
                break;
            case FrameWait::Kind::UnscaledTime:
                add(*entry.promise, "a delay, " + SecondsText(entry.due - time.UnscaledTimeSinceStart()) +
                                        " of real time left");
                break;
            case FrameWait::Kind::NextFrame:
                add(*entry.promise, "the next frame");
                break;
            case FrameWait::Kind::Condition:
                add(*entry.promise, "a condition to hold");
                break;
        }
    }
    // A chain shows once, at the wait it is stuck on; a chain only parked waits for a result that
    // nothing in the frame loop produces (a completion source, an outside service).
    for (const detail::PromiseBase* promise : _parked) {
        if (!promise || std::find(listed.begin(), listed.end(), promise->context.get()) != listed.end())
            continue;
        add(*promise, "a result from outside the frame loop");
    }
    return waiting;
}

std::string DescribeWaiting(const std::vector<WaitingTask>& tasks) {
    if (tasks.empty()) return "no task is waiting";
    std::string text =
        std::to_string(tasks.size()) + (tasks.size() == 1 ? " task is" : " tasks are") + " waiting:";
    for (const WaitingTask& task : tasks)
        text += "\n  '" + task.name + "' of " + task.owner + ", for " + task.waitingFor;
    return text;
}

// For timed waits due is the moment of expiry: 0.5 seconds requested at 2.0 gives 2.5. For the
// others it is the frame of registration, so a wait added in frame 10 stores 10 and IsDue first
// accepts it in frame 11.
void TaskScheduler::AddWait(detail::PromiseBase& promise, FrameWait& wait) {
    const Time& time = GetTime();
    double due = 0;
    switch (wait.GetKind()) {
        case FrameWait::Kind::ScaledTime:
            due = time.TimeSinceStart() + wait.Seconds();
            break;
        case FrameWait::Kind::UnscaledTime:
            due = time.UnscaledTimeSinceStart() + wait.Seconds();
            break;
        default:
            due = static_cast<double>(time.FrameCount());
            break;
    }
    _waits.push_back({&promise, &wait, due});
    ++_waitCount;
}

void TaskScheduler::Park(detail::PromiseBase& promise) {
    promise.parkedSlot = _parked.size();
    _parked.push_back(&promise);
    ++_parkedCount;
}

// Nulls the slot instead of erasing it, so the slot numbers held by other promises stay valid. The
// kNotParked check makes a repeated call harmless.
void TaskScheduler::Unpark(detail::PromiseBase& promise) {
    if (promise.parkedSlot == detail::PromiseBase::kNotParked) return;
    _parked[promise.parkedSlot] = nullptr;
    promise.parkedSlot = detail::PromiseBase::kNotParked;
    promise.awaited = nullptr;
    --_parkedCount;
}

void TaskScheduler::MakeReady(detail::PromiseBase& promise) {
    _ready.push_back(&promise);
}

bool TaskScheduler::IsOwnerGone(const Lifetime& owner) const {
    if (owner.GetKind() == Lifetime::Kind::Project) return false;
    if (owner.Ended()) return true;
    // Covers the time between the unloading and loaded events, when tasks started by the outgoing
    // scene must end too. The pointer is compared only while that scene is alive, since a later
    // scene could occupy the same address.
    return _closing && _closingLife->alive && owner.CurrentScene() == _closing;
}

bool TaskScheduler::ShouldEnd(const detail::PromiseBase& promise) const {
    if (_shuttingDown || IsOwnerGone(promise.context->owner)) return true;
    return promise.waitToken && promise.waitToken->IsCancellationRequested();
}

// Callers must first take the promise out of the waits or ready list; only the awaited state's
// list and the parked slot are cleaned here. Leaving the awaited state comes before the destroy,
// or its later settlement would reach a freed promise. The final Wake repeats this for each
// awaiter that does not resume on cancellation.
void TaskScheduler::Cancel(detail::PromiseBase& promise) {
    std::shared_ptr<detail::TaskStateBase> state = promise.state;
    if (promise.awaited) promise.awaited->RemoveAwaiter(promise);
    if (promise.context) promise.context->scheduler->Unpark(promise);
    detail::Settled settled = state->Settle(TaskStatus::Cancelled);
    std::coroutine_handle<> frame = promise.self;
    frame.destroy();
    Wake(*state, std::move(settled), false);
}

// At most one awaiter can be returned for direct continuation. With three live awaiters and
// continueInline set, the first is returned and the other two join the ready list. A
// std::exception from a callback is logged so that the awaiters are still served.
std::coroutine_handle<> TaskScheduler::Wake(detail::TaskStateBase& state, detail::Settled settled,
                                            bool continueInline) {
    for (auto& callback : settled.callbacks) {
        try {
            callback(state);
        } catch (const std::exception& e) {
            Log::Error("Tasks", std::string("Exception in a task completion callback: ") + e.what());
        }
    }
    std::coroutine_handle<> next = std::noop_coroutine();
    bool chosen = false;
    for (const detail::Awaiting& awaiting : settled.awaiters) {
        detail::PromiseBase& promise = *awaiting.promise;
        TaskScheduler& scheduler = *promise.context->scheduler;
        scheduler.Unpark(promise);
        bool cancelled = state.Status() == TaskStatus::Cancelled;
        if ((cancelled && (!awaiting.resumeOnCancel || scheduler._shuttingDown)) ||
            scheduler.ShouldEnd(promise)) {
            Cancel(promise);
        } else if (continueInline && !chosen) {
            next = promise.self;
            chosen = true;
        } else {
            scheduler.MakeReady(promise);
        }
    }
    return next;
}

void TaskScheduler::Resume(detail::PromiseBase& promise) {
    std::coroutine_handle<> frame = promise.self;
    frame.resume();
}

bool TaskScheduler::IsDue(const Wait& entry) {
    const Time& time = GetTime();
    switch (entry.wait->GetKind()) {
        case FrameWait::Kind::ScaledTime:
            return time.TimeSinceStart() >= entry.due;
        case FrameWait::Kind::UnscaledTime:
            return time.UnscaledTimeSinceStart() >= entry.due;
        case FrameWait::Kind::NextFrame:
            return static_cast<double>(time.FrameCount()) > entry.due;
        case FrameWait::Kind::Condition:
            if (static_cast<double>(time.FrameCount()) <= entry.due) return false;
            // A throwing condition counts as due: the error is left on the promise and the task is
            // resumed, instead of the exception leaving the phase and stopping the other waits.
            try {
                return entry.wait->CheckCondition();
            } catch (...) {
                entry.promise->waitError = std::current_exception();
                return true;
            }
    }
    return false;
}

void TaskScheduler::RunPhase() {
    ++_busy;
    DrainReady();
    SweepParked();
    // The count is fixed up front so that waits added by resumed tasks are left for the next
    // phase. Each entry is copied because such an addition can reallocate the vector.
    const size_t count = _waits.size();
    for (size_t i = 0; i < count; ++i) {
        Wait entry = _waits[i];
        if (!entry.promise) continue;
        // Checked before IsDue, so a condition is not evaluated for a task whose owner is gone.
        bool end = ShouldEnd(*entry.promise);
        if (!end && !IsDue(entry)) continue;
        // The slot is released before the frame runs; otherwise a sweep started from inside that
        // frame could cancel it a second time.
        _waits[i].promise = nullptr;
        --_waitCount;
        if (end)
            Cancel(*entry.promise);
        else
            Resume(*entry.promise);
    }
    DrainReady();
    --_busy;
    Compact();
}

void TaskScheduler::DrainReady() {
    // The size is read again on each pass, so frames made ready by a resumption still run in this
    // phase. The head moves on before the resume, which keeps the running frame out of a nested
    // SweepAll.
    while (_readyHead < _ready.size()) {
        detail::PromiseBase* promise = _ready[_readyHead++];
        if (!promise) continue;
        if (ShouldEnd(*promise))
            Cancel(*promise);
        else
            Resume(*promise);
    }
    _ready.clear();
    _readyHead = 0;
}

// Cancelling one frame can also cancel its parked awaiters and null their slots, so each slot is
// read afresh when its turn comes.
void TaskScheduler::SweepParked() {
    for (size_t i = 0; i < _parked.size(); ++i)
        if (detail::PromiseBase* promise = _parked[i]; promise && ShouldEnd(*promise)) Cancel(*promise);
}

void TaskScheduler::SweepAll() {
    ++_busy;
    // Starts at the head because earlier entries have already been taken and their frames may be
    // freed. Slots are nulled, not erased, since a drain further up the stack may still be walking
    // this list.
    for (size_t i = _readyHead; i < _ready.size(); ++i) {
        detail::PromiseBase* promise = _ready[i];
        if (!promise || !ShouldEnd(*promise)) continue;
        _ready[i] = nullptr;
        Cancel(*promise);
    }
    for (size_t i = 0; i < _waits.size(); ++i) {
        detail::PromiseBase* promise = _waits[i].promise;
        if (!promise || !ShouldEnd(*promise)) continue;
        _waits[i].promise = nullptr;
        --_waitCount;
        Cancel(*promise);
    }
    SweepParked();
    --_busy;
    Compact();
}

// Does nothing while a pass is running, because erasing would shift the indices it uses. Parked
// slots are squeezed only when mostly empty: with 10 parked frames this happens from 37 slots on,
// and each survivor then gets its new slot number.
void TaskScheduler::Compact() {
    if (_busy > 0) return;
    std::erase_if(_waits, [](const Wait& w) { return w.promise == nullptr; });
    if (_parked.size() > 2 * _parkedCount + 16) {
        std::erase(_parked, nullptr);
        for (size_t i = 0; i < _parked.size(); ++i)
            _parked[i]->parkedSlot = i;
    }
}

void TaskScheduler::OnSceneUnloading(Scene& scene) {
    // Both fields must be set before the sweep, because ShouldEnd recognises the scene's tasks
    // through them.
    _closing = &scene;
    _closingLife = scene.Life();
    SweepAll();
}

}  // namespace engine
