/*
 * Fills in a missing Collider at creation from the target's own object; the test keeps one
 * assigned in the editor from being replaced.
 */
#include "game/LevelActions/ActionTypes/Deliver/DeliveryTarget.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::ActionTypes::Deliver {

void DeliveryTarget::OnCreate() {
    if (!Collider) Collider = engine::HandleOf(Owner().GetComponent<engine::Collider2D>());
}

}  // namespace game::LevelActions::ActionTypes::Deliver

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Deliver::DeliveryTarget, "DeliveryTarget")
