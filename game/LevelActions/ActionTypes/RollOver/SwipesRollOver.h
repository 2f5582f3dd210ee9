#pragma once
// Strokes from one end of the track to the other count: the step is done at the end of the last stroke
// it asks for.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/LevelActions/ActionTypes/RollOver/RollOverBase.h"

namespace game::LevelActions::ActionTypes::RollOver {

class SwipesRollOver : public RollOverBase {
public:
    // Editor field.
    int _requiredSwipes = 1;

    static constexpr auto Fields() {
        return std::tuple_cat(ToolProgressStep::Fields(),
                              std::tuple{engine::Field("_requiredSwipes", &SwipesRollOver::_requiredSwipes)});
    }

    bool CanMoveAnyDirection() const override { return false; }
    float CalculateProgress(const LinearMovement& movement) override;

private:
    int _strokesSeen = 0;
};

}  // namespace game::LevelActions::ActionTypes::RollOver
