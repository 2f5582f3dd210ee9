#pragma once
// Tweens of an object's transform. The object is the target: the tween dies with it and
// KillTweensOf(object) finds it.
#include <glm/vec3.hpp>

#include "engine/tweens/TweenHandle.h"

namespace engine {

class Object;

enum class Axis { X, Y, Z };

// How a rotation goes from its start angles to the target angles, each axis on its own.
enum class RotateMode {
    Shortest,  // at most half a turn: 350 to 10 degrees turns 20 degrees forwards
    Full,      // every degree in between: 0 to 720 turns twice
};

// World position.
TweenHandle MoveTo(Object& object, glm::vec3 position, float duration);
TweenHandle MoveAxisTo(Object& object, Axis axis, float value, float duration);
// Local position (under the parent).
TweenHandle MoveLocalTo(Object& object, glm::vec3 position, float duration);
TweenHandle MoveLocalAxisTo(Object& object, Axis axis, float value, float duration);

// World rotation, as Euler degrees (rotation about z, then x, then y, as the transform composes them).
TweenHandle RotateTo(Object& object, glm::vec3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
// Local rotation, as Euler degrees.
TweenHandle RotateLocalTo(Object& object, glm::vec3 eulerDegrees, float duration,
                          RotateMode mode = RotateMode::Shortest);

// Local scale.
TweenHandle ScaleTo(Object& object, glm::vec3 scale, float duration);
TweenHandle ScaleTo(Object& object, float uniformScale, float duration);

}  // namespace engine
