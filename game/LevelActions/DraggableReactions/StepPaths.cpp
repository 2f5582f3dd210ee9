/*
 * Links the completion of a path's activator to the chooser above it. The path switches on its own
 * objects and then raises Activated, and the chooser answers by clearing away the shared objects
 * and the rival paths.
 */
#include "game/LevelActions/DraggableReactions/StepPaths.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::DraggableReactions {

void StepPath::OnCreate() {
    if (!_pathActivator) return;
    Listen(_pathActivator->Completed(), [this] {
        SetObjectsActive(_objectToEnable, true);
        Activated.Invoke(*this);
    });
}

void StepPaths::OnCreate() {
    for (const auto& path : _paths)
        if (path) Listen(path->Activated, [this](StepPath& winner) { OnPathActivated(winner); });
}

void StepPaths::OnPathActivated(StepPath& winner) {
    SetObjectsActive(_objectsToDisable, false);
    // Told apart by address; empty or destroyed entries are passed over.
    for (const auto& path : _paths)
        if (auto* other = path.Get(); other && other != &winner) other->Hide();
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::StepPath, "StepPath")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::StepPaths, "StepPaths")
