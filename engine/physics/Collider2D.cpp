#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/objects/Object.h"

namespace engine {

glm::mat4 Collider2D::ShapeToWorld() const {
    return glm::translate(Owner().LocalToWorld(), glm::vec3(offset, 0.0f));
}

std::optional<glm::vec2> Collider2D::WorldToShape(glm::vec2 worldPoint) const {
    // The shape point (u, v, 0) lands at u * c0 + v * c1 + c3; the camera looks along z, so only the x and
    // y of that sum must match the world point: a 2x2 system. It has no answer when the shape is seen
    // edge-on or scaled to nothing.
    glm::mat4 m = ShapeToWorld();
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    glm::vec2 r = worldPoint - glm::vec2(m[3][0], m[3][1]);
    return glm::vec2((d * r.x - b * r.y) / det, (a * r.y - c * r.x) / det);
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
    auto local = WorldToShape(worldPoint);
    return local && ShapeContains(*local);
}

Bounds2D Collider2D::WorldBounds() const {
    return ShapeBounds(ShapeToWorld());
}

Bounds2D Collider2D::BoundsOfPoints(const glm::mat4& shapeToWorld, const glm::vec2* points, size_t count) {
    if (count == 0) {
        glm::vec2 origin(shapeToWorld[3]);
        return {origin, origin};
    }
    Bounds2D b{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (size_t i = 0; i < count; ++i) {
        glm::vec2 p(shapeToWorld * glm::vec4(points[i], 0.0f, 1.0f));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

}  // namespace engine
