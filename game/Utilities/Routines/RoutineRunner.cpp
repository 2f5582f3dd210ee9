/*
 * Gives each routine a number and a child object that its task is bound to. The map from number to
 * child is how a stop request finds the object to destroy.
 */
#include "game/Utilities/Routines/RoutineRunner.h"

#include <string>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"

namespace game::Utilities::Routines {

RoutineHandle RoutineRunner::StartRoutine(engine::Task<> routine) {
    // Ids count up from 1, so 0 stays free for the empty RoutineHandle, and stopping such a handle
    // finds nothing.
    const uint64_t id = _nextId++;
    engine::Object& holder = Owner().CreateChild("Routine" + std::to_string(id));
    _running[id] = engine::HandleOf(&holder);
    engine::StartTask(holder, std::move(routine), "Routine");
    return RoutineHandle{id};
}

void RoutineRunner::StopRoutine(RoutineHandle handle) {
    auto it = _running.find(handle.id);
    if (it == _running.end()) return;
    // The child may already be gone; the entry is dropped either way.
    if (auto* holder = it->second.Get()) holder->Destroy();
    _running.erase(it);
}

}  // namespace game::Utilities::Routines

ENGINE_REGISTER_COMPONENT(game::Utilities::Routines::RoutineRunner, "RoutineRunner")
