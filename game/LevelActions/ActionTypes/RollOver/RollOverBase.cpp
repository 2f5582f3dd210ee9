/*
 * Connects a step to the LinearMovement on its own object: a drag moves the tool first, then the
 * derived kind turns the updated movement into progress.
 */
#include "game/LevelActions/ActionTypes/RollOver/RollOverBase.h"

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"

namespace game::LevelActions::ActionTypes::RollOver {

void RollOverBase::Init() {
    ToolProgressStep::Init();
    _linearMovement = engine::HandleOf(Owner().GetComponent<LinearMovement>());
    // The derived kind picks the mode, and the track's ends are read here, before any drag.
    Movement().Init(CanMoveAnyDirection());
}

LinearMovement& RollOverBase::Movement() const {
    auto* movement = _linearMovement.Get();
    if (!movement)
        throw engine::InvalidOperationException("Roll-over '" + Owner().Path() + "' has no LinearMovement");
    return *movement;
}

float RollOverBase::AdvanceProgress() {
    Movement().OnDrag(PointerPoint());
    return CalculateProgress(Movement());
}

}  // namespace game::LevelActions::ActionTypes::RollOver
