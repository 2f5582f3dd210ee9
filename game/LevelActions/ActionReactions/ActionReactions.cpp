/*
 * Applies the configured changes when an action target is used. Init in the base class subscribes
 * to the target, whose Use then calls OnActionTargetUsed here, and each override walks its own
 * list. The lists are only read, so a later use applies the same changes again. The registrations
 * at the end tie each concrete class to its component name; the two list-holding bases are
 * abstract and are not registered.
 */
#include "game/LevelActions/ActionReactions/ActionReactions.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"

namespace game::LevelActions::ActionReactions {

void ActivateObjectsAfterAction::OnActionTargetUsed() {
    DraggableReactions::SetObjectsActive(_data, true);
}

void DeactivateObjectsAfterAction::OnActionTargetUsed() {
    DraggableReactions::SetObjectsActive(_data, false);
}

void ChangeSpritesAfterAction::OnActionTargetUsed() {
    for (const auto& entry : _data)
        if (auto* renderer = entry.SpriteRenderer.Get()) renderer->SetSprite(entry.Sprite.Shared());
}

// Sets only the Disabled flag: a place already used stays used.
void DisableActionTargetsAfterAction::OnActionTargetUsed() {
    for (const auto& target : _targets)
        if (auto* t = target.Get()) t->Disable();
}

// Enabling does not free a used place, since IsFree also requires AlreadyUsed to be false.
void EnableActionTargetsAfterAction::OnActionTargetUsed() {
    for (const auto& target : _targets)
        if (auto* t = target.Get()) t->Enable();
}

}  // namespace game::LevelActions::ActionReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::ActivateObjectsAfterAction,
                          "ActivateObjectsAfterAction")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::DeactivateObjectsAfterAction,
                          "DeactivateObjectsAfterAction")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::ChangeSpritesAfterAction,
                          "ChangeSpritesAfterAction")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::DisableActionTargetsAfterAction,
                          "DisableActionTargetsAfterAction")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionReactions::EnableActionTargetsAfterAction,
                          "EnableActionTargetsAfterAction")
