#pragma once
// A restartable routine run by an owner: Start runs it from the beginning (stopping a run in progress
// without Finished), Stop ends it without Finished, and Finished follows a run that reached its end.
//
//   RoutineObject blink(runner, [this] { return Blink(); });
//   blink.Finished.Add([this] { OnBlinked(); });
//   blink.Start();
//
// The object must outlive its runs (keep it beside the component that starts it).
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/Utilities/Routines/IRoutineRunner.h"

namespace game::Utilities::Routines {

class RoutineObjectBase {
public:
    explicit RoutineObjectBase(IRoutineRunner& owner) : Owner(&owner) {}
    virtual ~RoutineObjectBase() = default;

    engine::Event<> Finished;

    bool IsProcessing() const { return RunningRoutine.has_value(); }
    void Stop() {
        if (!RunningRoutine) return;
        Owner->StopRoutine(*RunningRoutine);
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
        RunningRoutine = Owner->StartRoutine(Process(std::move(routine)));
    }

    IRoutineRunner* Owner;
    std::optional<RoutineHandle> RunningRoutine;
};

class RoutineObject : public RoutineObjectBase {
public:
    RoutineObject(IRoutineRunner& owner, std::function<engine::Task<>()> routine)
        : RoutineObjectBase(owner), Routine(std::move(routine)) {}
    void Start() { Launch(Routine()); }

    std::function<engine::Task<>()> Routine;
};

template <class T>
class RoutineObjectOf : public RoutineObjectBase {
public:
    RoutineObjectOf(IRoutineRunner& owner, std::function<engine::Task<>(T)> routine)
        : RoutineObjectBase(owner), Routine(std::move(routine)) {}
    void Start(T arg) { Launch(Routine(std::move(arg))); }

    std::function<engine::Task<>(T)> Routine;
};

}  // namespace game::Utilities::Routines
