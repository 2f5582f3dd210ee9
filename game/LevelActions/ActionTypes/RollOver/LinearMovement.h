#pragma once
// Moves a tool (a rolling pin, a hand spreading flour) along a straight track between two points. In
// one-way mode it counts strokes from one end to the other and refuses to move backwards; in the
// any-direction mode it only adds up the distance rolled.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace game::LevelActions::ActionTypes::RollOver {

class LinearMovement : public engine::Component {
public:
    // Editor fields.
    engine::Handle<engine::Object> _startPoint;
    engine::Handle<engine::Object> _targetPoint;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_startPoint", &LinearMovement::_startPoint),
                          engine::Field("_targetPoint", &LinearMovement::_targetPoint)};
    }

    void Init(bool canMoveAnyDirection);
    // Follows the pointer for one drag event; the step that holds the tool says where the pointer is on
    // the table, so the track needs no camera of its own.
    void OnDrag(glm::vec3 pointerPoint);

    // Share of the current stroke, 0 to 1, as the square of the distance covered over the square of the
    // track's length: halfway along is 0.25.
    float Progress() const { return _progress; }
    int SwipeCount() const { return _swipeCount; }
    float DistanceMoved() const { return _distanceMoved; }
    bool MovingToTarget() const { return _movingToTarget; }

private:
    bool _canMoveAnyDirection = false;
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _targetPosition{0.0f};
    bool _movingToTarget = true;
    float _progress = 0;
    int _swipeCount = 0;
    float _distanceMoved = 0;
};

}  // namespace game::LevelActions::ActionTypes::RollOver
