/*
 * Holds a component or a collider back until the level's steps allow it. Each helper switches its
 * target off in its first frame and then checks its condition again at every step change the
 * controller announces. Without a controller there is no subscription, and the target stays off as
 * far as these helpers go.
 */
#include "game/LevelActions/DraggableReactions/StepHelpers.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::DraggableReactions {

void EnableBehaviourAfterDependencies::OnFirstFrame() {
    auto* controller = NewScripts::CookingGameController::Instance();
    if (auto* behaviour = _behaviour.Get()) behaviour->SetEnabled(false);
    if (controller) Listen(controller->StepIndexChanged, [this] { OnStepChanged(); });
}

// Once for good; an empty list never unlocks.
void EnableBehaviourAfterDependencies::OnStepChanged() {
    for (const auto& group : _dependencies) {
        // The groups are alternatives: with two of them, completing the second alone is enough to
        // unlock the behaviour.
        if (!group.Completed()) continue;
        StopListening();
        if (auto* behaviour = _behaviour.Get()) behaviour->SetEnabled(true);
        return;
    }
}

void EnableDraggableColliderOnStep::OnFirstFrame() {
    auto* controller = NewScripts::CookingGameController::Instance();
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    if (controller) Listen(controller->StepIndexChanged, [this] { OnStepChanged(); });
}

// Never switched off again: the item keeps its collider for the rest of the level.
void EnableDraggableColliderOnStep::OnStepChanged() {
    auto* item = _draggableItem.Get();
    // An item that may not start yet is not given up: the subscription stays, and the next step
    // change asks again.
    if (!item || !item->CanBeStarted()) return;
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::EnableBehaviourAfterDependencies,
                          "EnableBehaviourAfterDependencies")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::EnableDraggableColliderOnStep,
                          "EnableDraggableColliderOnStep")
