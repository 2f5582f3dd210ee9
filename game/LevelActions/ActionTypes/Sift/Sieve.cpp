/*
 * Moves the sieve with the pointer and adds up the distance covered over the bowl as the step's
 * progress.
 */
#include "game/LevelActions/ActionTypes/Sift/Sieve.h"

#include <cmath>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::ActionTypes::Sift {

bool Sieve::IsInsideBounds(glm::vec3 position) const {
    const auto* box = _boundsCollider.Get();
    if (!box) return false;
    engine::Bounds2D bounds = box->WorldBounds();
    // Depth only orders the drawing: the box is tested on the table plane.
    return bounds.Contains({position.x, position.y});
}

float Sieve::AdvanceProgress() {
    glm::vec3 pointer = PointerPoint();
    // Measured before the sieve moves, while its old position is still known. Only the end point
    // is tested: a move from (0, 0) to (3, 4) inside the box adds the full 5.
    if (IsInsideBounds(pointer)) _distanceMoved += std::sqrt(SqrDistanceXY(Owner().Position(), pointer));
    Owner().SetPosition(pointer);
    return CalculateProgress();
}

}  // namespace game::LevelActions::ActionTypes::Sift

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Sift::Sieve, "Sieve")
