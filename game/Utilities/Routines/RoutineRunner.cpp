#include "game/Utilities/Routines/RoutineRunner.h"

#include <exception>
#include <string>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"

namespace game::Utilities::Routines {

RoutineHandle RoutineRunner::StartRoutine(engine::Task<> routine) {
    const uint64_t id = _nextId++;
    engine::Object& holder = Owner().CreateChild("Routine" + std::to_string(id));
    _running[id] = engine::HandleOf(&holder);
    engine::StartTask(holder, RunThenLetGo(std::move(routine), engine::HandleOf(*this), id), "Routine");
    return RoutineHandle{id};
}

// A stopped run never gets past its wait: its child is already going. A run that ends by itself, or
// fails, lets its child go here; a failure still fails the task, which reports it.
engine::Task<> RoutineRunner::RunThenLetGo(engine::Task<> routine, engine::Handle<RoutineRunner> runner,
                                           uint64_t id) {
    std::exception_ptr failure;
    try {
        co_await routine;
    } catch (...) {
        failure = std::current_exception();
    }
    if (RoutineRunner* self = runner.Get()) self->LetGo(id);
    if (failure) std::rethrow_exception(failure);
}

void RoutineRunner::StopRoutine(RoutineHandle handle) {
    LetGo(handle.id);
}

void RoutineRunner::LetGo(uint64_t id) {
    auto it = _running.find(id);
    if (it == _running.end()) return;
    engine::Handle<engine::Object> holder = it->second;
    _running.erase(it);
    if (auto* object = holder.Get()) object->Destroy();
}

}  // namespace game::Utilities::Routines

ENGINE_REGISTER_COMPONENT(game::Utilities::Routines::RoutineRunner, "RoutineRunner")
