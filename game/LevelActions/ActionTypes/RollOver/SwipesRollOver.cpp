#include "game/LevelActions/ActionTypes/RollOver/SwipesRollOver.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::ActionTypes::RollOver {

float SwipesRollOver::CalculateProgress(const LinearMovement& movement) {
    // At the drag that ends a stroke the count already includes it: adding that stroke's full share as
    // well would finish one stroke early, and the share restarting near 0 at the next drag would make
    // the progress fall back. A stroke just ended counts once, through the count alone.
    bool strokeJustEnded = movement.SwipeCount() != _strokesSeen;
    _strokesSeen = movement.SwipeCount();
    float share = strokeJustEnded ? 0.0f : movement.Progress();
    return (static_cast<float>(movement.SwipeCount()) + share) /
           static_cast<float>(std::max(1, _requiredSwipes));
}

}  // namespace game::LevelActions::ActionTypes::RollOver

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::RollOver::SwipesRollOver, "SwipesRollOver")
