#include "game/Extensions/QuaternionExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rotation.h"

namespace game::Extensions {
namespace {

float Positive(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// target - current wrapped into -180..180.
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

float QuaternionExtensions::SmoothDampValue(float current, float target, float& velocity, float smoothTime,
                                            float deltaTime) {
    if (!(deltaTime > 0)) return current;  // a paused frame moves nothing (and divides by nothing)
    // A critically damped spring: omega sets how fast it settles; exp(-omega * dt) is approximated by
    // its Pade-like series, which stays stable for any step.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float spring = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * spring) * decay;
    float result = target + (offset + spring) * decay;
    // Never overshoot: stop on the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

glm::quat QuaternionExtensions::SmoothDamp(glm::quat current, glm::quat target, glm::vec3& currentVelocity,
                                           float smoothTime, float deltaTime) {
    const glm::vec3 from = engine::EulerFromRotation(current);
    const glm::vec3 to = engine::EulerFromRotation(target);
    glm::vec3 smoothed;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = Positive(from[axis]);
        const float goal = start + DeltaAngle(start, Positive(to[axis]));
        smoothed[axis] = SmoothDampValue(start, goal, currentVelocity[axis], smoothTime, deltaTime);
    }
    return engine::RotationFromEuler(smoothed);
}

bool QuaternionExtensions::IsEqualTo(glm::quat a, glm::quat b) {
    return std::min(std::fabs(glm::dot(a, b)), 1.0f) > 1.0f - 0.000001f;
}

}  // namespace game::Extensions
