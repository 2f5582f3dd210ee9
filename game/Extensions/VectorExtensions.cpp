/*
 * Small vector calculations that take their inputs by value and return the result, so a caller's
 * own vector stays as it was. Range tests work on squared lengths, the ground-plane test flattens
 * y and reuses the full one, and directions go through one helper that guards against division by
 * a tiny length. The random helpers draw from the engine's global generator.
 */
#include "game/Extensions/VectorExtensions.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace game::Extensions {
namespace {

constexpr float kDegenerateLength = 0.00001f;

// v / |v|, or zero when v is too short to have a direction.
template <class V>
V DirectionOf(V v) {
    float length = glm::length(v);
    return length > kDegenerateLength ? v / length : V(0.0f);
}

}  // namespace

glm::vec3 VectorExtensions::Set(glm::vec3, float value) {
    return glm::vec3(value);
}

glm::vec3 VectorExtensions::SetX(glm::vec3 v, float x) {
    return {x, v.y, v.z};
}

glm::vec3 VectorExtensions::SetY(glm::vec3 v, float y) {
    return {v.x, y, v.z};
}

glm::vec3 VectorExtensions::SetZ(glm::vec3 v, float z) {
    return {v.x, v.y, z};
}

bool VectorExtensions::IsInRange(glm::vec3 v, glm::vec3 other, float range) {
    glm::vec3 d = v - other;
    // Comparing squares needs no square root, and the edge counts as inside: an offset of (3, 4,
    // 0) is in range 5.
    return glm::dot(d, d) <= range * range;
}

bool VectorExtensions::IsOnScreen(glm::vec3 pos, const engine::Camera& camera, glm::vec2 offset) {
    const glm::vec2 p = camera.WorldToViewport(pos);
    // An offset of 0.1 accepts viewport coordinates from -0.1 to 1.1.
    return p.x + offset.x >= 0 && p.y + offset.y >= 0 && p.x - offset.x <= 1 && p.y - offset.y <= 1;
}

bool VectorExtensions::IsInRangeXZ(glm::vec3 v, glm::vec3 other, float range) {
    return IsInRange(SetY(v, 0), SetY(other, 0), range);
}

glm::vec2 VectorExtensions::ProjectOnLine(glm::vec2 point, glm::vec2 lineStart, glm::vec2 lineEnd) {
    glm::vec2 d = DirectionOf(lineEnd - lineStart);
    // Signed distance along the line, not limited to its ends: for (0,0) to (10,0), point (-2,5)
    // gives t = -2 and the result (-2,0).
    float t = glm::dot(point - lineStart, d);
    return lineStart + d * t;
}

glm::vec2 VectorExtensions::ClampToLine(glm::vec2 point, glm::vec2 lineStart, glm::vec2 lineEnd) {
    // The ends may come in either order, but std::clamp needs its low bound first, hence the min
    // and max.
    return {std::clamp(point.x, std::min(lineStart.x, lineEnd.x), std::max(lineStart.x, lineEnd.x)),
            std::clamp(point.y, std::min(lineStart.y, lineEnd.y), std::max(lineStart.y, lineEnd.y))};
}

glm::vec3 VectorExtensions::MoveByDistanceTo(glm::vec3 from, glm::vec3 to, float distance) {
    glm::vec3 d = to - from;
    // Returning the goal itself prevents an overshoot: with 1 left and a distance of 3, the result
    // is exactly to.
    if (glm::dot(d, d) <= distance * distance) return to;
    return from + DirectionOf(d) * distance;
}

glm::vec3 VectorExtensions::RandomPointOnLine(glm::vec3 from, glm::vec3 to) {
    // One draw scales all three axes, which keeps the point on the segment.
    return from + (to - from) * engine::Random::Global().Value();
}

glm::vec3 VectorExtensions::GetRandomInRadiusXZ(glm::vec3 v, float radius) {
    glm::vec2 c = engine::Random::Global().InsideUnitCircle();
    // The circle's second coordinate goes to z, so the height is kept.
    return {v.x + c.x * radius, v.y, v.z + c.y * radius};
}

float VectorExtensions::GetRandom(glm::vec2 vector) {
    return engine::Random::Global().Range(vector.x, vector.y);
}

}  // namespace game::Extensions
