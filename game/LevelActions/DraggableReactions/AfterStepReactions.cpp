/*
 * Each reaction hooks its OnStepCompleted to the Completed event of its completable once, at
 * creation, and the subclasses supply only the effect. They keep no state between completions, so
 * each run works from the scene as it stands then. Targets, groups and controllers are looked up
 * at that moment too, and a missing one is skipped or ends the reaction quietly.
 */
#include "game/LevelActions/DraggableReactions/AfterStepReactions.h"

#include <algorithm>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/SmokeAnimController.h"

namespace game::LevelActions::DraggableReactions {

void AfterStepReaction::OnCreate() {
    // Without a completable nothing is subscribed, so the reaction never runs.
    if (auto* completable = _completableMono.Get())
        Listen(completable->Completed(), [this] { OnStepCompleted(); });
}

bool ConditionalObjectsToggle::Holds() const {
    return std::all_of(Conditions.begin(), Conditions.end(),
                       [](const engine::Handle<engine::Object>& condition) {
                           auto* object = condition.Get();
                           // A condition whose object is gone counts as not met and blocks its
                           // toggle.
                           return object && object->ActiveInHierarchy();
                       });
}

void ConditionalObjectsAfterStep::OnStepCompleted() {
    for (const auto& toggle : _data) {
        if (!toggle.Holds()) continue;
        SetObjectsActive(toggle.ToEnable, true);
        // Switching off comes second, so an object in both lists ends up off.
        SetObjectsActive(toggle.ToDisable, false);
        // Going on could let a later toggle hold because of the objects just switched.
        return;
    }
}

void EnableAndSetMaxSortingAfterStep::OnStepCompleted() {
    int highest = std::numeric_limits<int>::min();
    // Orders 3, 7 and 5 put the target at 8; a missing group acts like an empty one.
    if (auto* group = _group.Get())
        for (const auto& renderer : group->SpriteRenderers())
            if (auto* r = renderer.Get()) highest = std::max(highest, r->GetSortingOrder());
    auto* target = _target.Get();
    if (!target) return;
    // An empty group gives the lowest order plus one. A group already at the highest order has nothing
    // above it: the target shares that order rather than wrap round to the lowest.
    target->SetSortingOrder(highest == std::numeric_limits<int>::max() ? highest : highest + 1);
    target->Owner().SetActive(true);
}

// Fire-and-forget: the controller runs the smoke and the stage change on its own.
void TierTransitionAfterStep::OnStepCompleted() {
    auto* controller = NewScripts::CookingGameController::Instance();
    auto* smoke = _smoke.Get();
    // Without the smoke the stage does not change at all.
    if (controller && smoke) controller->ChangeTier(_delay, *smoke);
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::EnableObjectsAfterStep,
                          "EnableObjectsAfterStep")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::DisableObjectsAfterStep,
                          "DisableObjectsAfterStep")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::ConditionalObjectsAfterStep,
                          "ConditionalObjectsAfterStep")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::EnableAndSetMaxSortingAfterStep,
                          "EnableAndSetMaxSortingAfterStep")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::TierTransitionAfterStep,
                          "TierTransitionAfterStep")
