#pragma once
// Rotation helpers.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game::Extensions {

class QuaternionExtensions {
public:
    QuaternionExtensions() = delete;

    // Smooths each Euler angle (degrees, 0..360) of current towards the nearest equivalent of target's,
    // critically damped over smoothTime at unlimited speed; currentVelocity keeps each axis' speed between
    // calls. deltaTime is the frame's (scaled) delta.
    static glm::quat SmoothDamp(glm::quat current, glm::quat target, glm::vec3& currentVelocity,
                                float smoothTime, float deltaTime);
    // The angle between the two rotations is 0 (|dot| > 0.999999 counts as 0).
    static bool IsEqualTo(glm::quat a, glm::quat b);

    // Critically damped smoothing of one value; exposed for tests and for callers smoothing a scalar.
    static float SmoothDampValue(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime);
};

}  // namespace game::Extensions
