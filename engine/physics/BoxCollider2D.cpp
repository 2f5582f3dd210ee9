/*
 * Tests points and computes bounds from half extents measured about the shape's origin.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool BoxCollider2D::ShapeContains(glm::vec2 p) const {
    // The absolute value keeps a mirrored size usable: (-2, 4) gives half extents (1, 2), and
    // points exactly on an edge count as inside.
    glm::vec2 half = glm::abs(size) * 0.5f;
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
}

Bounds2D BoxCollider2D::ShapeBounds(const glm::mat4& shapeToWorld) const {
    glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    return BoundsOfPoints(shapeToWorld, corners, 4);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::BoxCollider2D, "BoxCollider2D")
