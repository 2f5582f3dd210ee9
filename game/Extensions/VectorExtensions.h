#pragma once
// Vector helpers: component replacement, range tests, line projection, random points.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace game::Extensions {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    // (value, value, value); v is ignored.
    static glm::vec3 Set(glm::vec3 v, float value);
    static glm::vec3 SetX(glm::vec3 v, float x);
    static glm::vec3 SetY(glm::vec3 v, float y);
    static glm::vec3 SetZ(glm::vec3 v, float z);

    // Squared distance over all three axes <= range^2.
    static bool IsInRange(glm::vec3 v, glm::vec3 other, float range);
    // The same test on the ground plane: x and z only, y ignored.
    static bool IsInRangeXZ(glm::vec3 v, glm::vec3 other, float range);

    // The foot of the perpendicular from point onto the unbounded line; a line of length 0.00001 or less
    // gives lineStart.
    static glm::vec2 ProjectOnLine(glm::vec2 point, glm::vec2 lineStart, glm::vec2 lineEnd);
    // Each coordinate clamped into the range the two ends span.
    static glm::vec2 ClampToLine(glm::vec2 point, glm::vec2 lineStart, glm::vec2 lineEnd);

    // to when it is within distance; otherwise from moved by distance towards to.
    static glm::vec3 MoveByDistanceTo(glm::vec3 from, glm::vec3 to, float distance);

    // With p the camera's viewport point of pos (0..1 across the screen): p.x + offset.x >= 0,
    // p.y + offset.y >= 0, p.x - offset.x <= 1 and p.y - offset.y <= 1. A positive offset widens the
    // screen by that much on every side.
    static bool IsOnScreen(glm::vec3 pos, const engine::Camera& camera, glm::vec2 offset = glm::vec2(0));

    // from + (to - from) * r, r a random float in 0..1.
    static glm::vec3 RandomPointOnLine(glm::vec3 from, glm::vec3 to);
    // (v.x + c.x * radius, v.y, v.z + c.y * radius), c a random point inside the unit circle.
    static glm::vec3 GetRandomInRadiusXZ(glm::vec3 v, float radius);
    // A random float between vector.x and vector.y, both included.
    static float GetRandom(glm::vec2 vector);
};

// Builds vectors; the same operations as VectorExtensions::Set, SetX and SetY.
class VectorFactory {
public:
    VectorFactory() = delete;

    static glm::vec3 Create(float value) { return VectorExtensions::Set({}, value); }
    static glm::vec3 CreateX(glm::vec3 origin, float x) { return VectorExtensions::SetX(origin, x); }
    static glm::vec3 CreateY(glm::vec3 origin, float y) { return VectorExtensions::SetY(origin, y); }
};

}  // namespace game::Extensions
