/*
 * Keeps a tool on the segment between two points and measures its travel. Init must come before
 * the first OnDrag: it reads both points, which must be set, and later moves of them have no
 * effect. OnDrag then updates the stroke share, stroke count and distance that the roll-over steps
 * turn into progress.
 */
#include "game/LevelActions/ActionTypes/RollOver/LinearMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/Extensions/VectorExtensions.h"
#include "game/LevelActions/ActionMechanics.h"

namespace game::LevelActions::ActionTypes::RollOver {

namespace {
glm::vec2 XY(glm::vec3 v) {
    return {v.x, v.y};
}
float SqrLength(glm::vec2 v) {
    return v.x * v.x + v.y * v.y;
}
}  // namespace

void LinearMovement::Init(bool canMoveAnyDirection) {
    _canMoveAnyDirection = canMoveAnyDirection;
    _startPosition = XY(_startPoint->Position());
    _targetPosition = XY(_targetPoint->Position());
}

void LinearMovement::OnDrag(glm::vec3 pointerPoint) {
    using Extensions::VectorExtensions;
    glm::vec2 q = XY(Owner().Position());
    // The projection drops the sideways part of the pull, and the clamp stops the tool at the
    // ends.
    glm::vec2 p = VectorExtensions::ClampToLine(
        VectorExtensions::ProjectOnLine(XY(pointerPoint), _startPosition, _targetPosition), _startPosition,
        _targetPosition);
    if (!_canMoveAnyDirection) {
        glm::vec2 from = _movingToTarget ? _startPosition : _targetPosition;
        glm::vec2 to = _movingToTarget ? _targetPosition : _startPosition;
        // A pull against the stroke is ignored: the tool waits where it is.
        if (glm::dot(NormalizedOrZero(to - from), NormalizedOrZero(p - q)) < 0.0f) return;
        float track = SqrLength(_targetPosition - _startPosition);
        // On a track from x = 0 to x = 4, a tool pulled from 0 to 2 gets 4 / 16 = 0.25.
        _progress = track > 0.0f ? std::clamp(SqrLength(p - from) / track, 0.0f, 1.0f) : 0.0f;
        if (SqrLength(p - to) < 1e-10f) {
            // Reaching the end swaps the ends, so the next stroke is measured from here; _progress
            // stays at its end value until the next drag.
            _movingToTarget = !_movingToTarget;
            ++_swipeCount;
        }
    }
    _distanceMoved += std::sqrt(SqrLength(p - q));
    Owner().SetPosition({p.x, p.y, 0.0f});
}

}  // namespace game::LevelActions::ActionTypes::RollOver

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::RollOver::LinearMovement, "LinearMovement")
