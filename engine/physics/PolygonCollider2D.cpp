/*
 * Decides containment by counting the outline's edge crossings to the right of a point, and bounds
 * the shape by its transformed vertices.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool PolygonCollider2D::ShapeContains(glm::vec2 p) const {
    if (points.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        glm::vec2 a = points[i], b = points[j];
        // Horizontal edges fail this test, so the division by b.y - a.y below never meets zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

Bounds2D PolygonCollider2D::ShapeBounds(const glm::mat4& shapeToWorld) const {
    return BoundsOfPoints(shapeToWorld, points.data(), points.size());
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::PolygonCollider2D, "PolygonCollider2D")
