#pragma once
// A restartable routine run by an owner: Start runs it from the beginning (stopping a run in progress
// without Finished), Stop ends it without Finished, and Finished follows a run that reached its end.
//
//   RoutineObject blink(engine::HandleOf(runner), [this] { return Blink(); });
//   blink.Finished.Add([this] { OnBlinked(); });
//   blink.Start();
//
// The object must outlive its runs (keep it beside the component that starts it). It holds its runner by
// handle: once the runner is destroyed (and its runs with it), nothing is processing and Start does nothing.
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/Utilities/Routines/IRoutineRunner.h"

namespace game::Utilities::Routines {

class RoutineObjectBase {
public:
    explicit RoutineObjectBase(engine::Handle<IRoutineRunner> owner) : Owner(std::move(owner)) {}
    virtual ~RoutineObjectBase() = default;

    engine::Event<> Finished;

    bool IsProcessing() const { return RunningRoutine.has_value() && Owner.Get(); }
    void Stop() {
        if (!RunningRoutine) return;
        if (IRoutineRunner* owner = Owner.Get()) owner->StopRoutine(*RunningRoutine);
        RunningRoutine.reset();
    }

protected:
    // Runs the routine to its end, then clears the running handle and raises Finished.
    engine::Task<> Process(engine::Task<> routine) {
        co_await routine;
        RunningRoutine.reset();
        Finished.Invoke();
    }
    void Launch(engine::Task<> routine) {
        Stop();
        if (IRoutineRunner* owner = Owner.Get())
            RunningRoutine = owner->StartRoutine(Process(std::move(routine)));
    }

    engine::Handle<IRoutineRunner> Owner;
    std::optional<RoutineHandle> RunningRoutine;
};

class RoutineObject : public RoutineObjectBase {
public:
    RoutineObject(engine::Handle<IRoutineRunner> owner, std::function<engine::Task<>()> routine)
        : RoutineObjectBase(std::move(owner)), Routine(std::move(routine)) {}
    void Start() { Launch(Routine()); }

    std::function<engine::Task<>()> Routine;
};

template <class T>
class RoutineObjectOf : public RoutineObjectBase {
public:
    RoutineObjectOf(engine::Handle<IRoutineRunner> owner, std::function<engine::Task<>(T)> routine)
        : RoutineObjectBase(std::move(owner)), Routine(std::move(routine)) {}
    void Start(T arg) { Launch(Routine(std::move(arg))); }

    std::function<engine::Task<>(T)> Routine;
};

}  // namespace game::Utilities::Routines
