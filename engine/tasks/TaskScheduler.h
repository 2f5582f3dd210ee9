#pragma once
// Resumes suspended tasks in the frame loop's task phase. One per world, created on first use
// (TaskScheduler::Of) and bound in the project container; it ends every task still waiting when the
// world goes away.
//
// Order within a task phase: first the tasks whose awaited task or completion source finished since
// the last phase (in the order they finished), then the frame-loop waits in the order they were
// registered, then whatever those resumptions made ready. A wait registered during a frame is first
// looked at in the next frame's task phase.
//
// Cancellation is read, not pushed: before resuming anything the scheduler checks the chain's owner and
// the wait's token, and each phase it sweeps every suspended frame so that ended chains are freed. When
// a scene is about to be replaced, every task belonging to it (its components, objects or the scene
// itself) is ended at once, before any of the scene's destroy callbacks run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskState.h"

namespace engine {

class Container;
class FrameWait;
class Scene;
class World;

// A started task that has not ended: its name (as given to StartTask), its owner and what it waits
// for now. Listed when a run stops before it should have, to say what it was still waiting on.
struct WaitingTask {
    std::string name;        // "(unnamed)" when started without one
    std::string owner;       // "component LevelFinal on 'Level/Final'"
    std::string waitingFor;  // "a delay, 0.40 s of game time left", "a condition to hold", ...
};

// "2 tasks are waiting:" and one line per task; "no task is waiting" for none.
std::string DescribeWaiting(const std::vector<WaitingTask>& tasks);

class TaskScheduler {
public:
    // The world's scheduler, installed on first use.
    static TaskScheduler& Of(World& world);

    explicit TaskScheduler(World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    World& GetWorld() const { return *_world; }
    const Time& GetTime() const;

    // Suspended frames of every kind (frame-loop waits, waits on other tasks, ready to resume).
    size_t SuspendedCount() const;
    // Every started task still waiting, in the order of their waits; frames made ready this phase
    // (about to resume) are left out.
    std::vector<WaitingTask> Waiting() const;

    // --- used by the awaitables and the task machinery ---
    void AddWait(detail::PromiseBase& promise, FrameWait& wait);
    void Park(detail::PromiseBase& promise);
    void Unpark(detail::PromiseBase& promise);
    void MakeReady(detail::PromiseBase& promise);
    // The chain's owner is gone or the current wait's token was cancelled.
    bool ShouldEnd(const detail::PromiseBase& promise) const;
    // Ends the chain at this frame: the frame is freed, its task is cancelled, and so is every task
    // awaiting it (unless it awaits through CatchCancel, which is resumed instead).
    static void Cancel(detail::PromiseBase& promise);
    // Wakes whoever awaited a state that just settled. Returns the frame to continue with directly
    // (symmetric transfer) when allowed, a no-op handle otherwise.
    static std::coroutine_handle<> Wake(detail::TaskStateBase& state, detail::Settled settled,
                                        bool continueInline);

private:
    struct Wait {
        detail::PromiseBase* promise;  // null once resumed or cancelled
        FrameWait* wait;
        double due;  // time or frame count, depending on the wait
    };

    void RunPhase();
    void DrainReady();
    void SweepParked();
    void SweepAll();
    void Compact();
    void Resume(detail::PromiseBase& promise);
    bool IsDue(const Wait& entry);
    void OnSceneUnloading(Scene& scene);
    bool IsOwnerGone(const Lifetime& owner) const;

    World* _world;
    uint64_t _hook = 0;
    SubscriptionId _unloadingSub, _loadedSub;

    std::vector<Wait> _waits;
    std::vector<detail::PromiseBase*> _parked;  // waiting on another task; null slots are free
    std::vector<detail::PromiseBase*> _ready;
    size_t _readyHead = 0;
    size_t _waitCount = 0, _parkedCount = 0;
    int _busy = 0;  // inside a phase or a sweep: slots are only nulled, compacted afterwards

    // The scene being replaced, while its teardown runs.
    const Scene* _closing = nullptr;
    std::shared_ptr<Liveness> _closingLife;
    bool _shuttingDown = false;
};

}  // namespace engine
