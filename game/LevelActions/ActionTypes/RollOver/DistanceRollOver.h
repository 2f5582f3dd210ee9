#pragma once
// Rolling back and forth counts: the step is done once the tool has covered the required distance.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/LevelActions/ActionTypes/RollOver/RollOverBase.h"

namespace game::LevelActions::ActionTypes::RollOver {

class DistanceRollOver : public RollOverBase {
public:
    // Editor field.
    float _requiredDistance = 30;

    static constexpr auto Fields() {
        return std::tuple_cat(
            ToolProgressStep::Fields(),
            std::tuple{engine::Field("_requiredDistance", &DistanceRollOver::_requiredDistance)});
    }

    bool CanMoveAnyDirection() const override { return true; }
    float CalculateProgress(const LinearMovement& movement) override {
        return movement.DistanceMoved() / _requiredDistance;
    }
};

}  // namespace game::LevelActions::ActionTypes::RollOver
