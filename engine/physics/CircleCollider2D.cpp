#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool CircleCollider2D::ShapeContains(glm::vec2 p) const {
    return p.x * p.x + p.y * p.y <= radius * radius;
}

Bounds2D CircleCollider2D::ShapeBounds(const glm::mat4& m) const {
    // The circle's image is an ellipse; its half extent on each axis is r * |row of the 2D part|.
    float r = std::abs(radius);
    glm::vec2 half{r * std::hypot(m[0][0], m[1][0]), r * std::hypot(m[0][1], m[1][1])};
    glm::vec2 centre(m[3]);
    return {centre - half, centre + half};
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CircleCollider2D, "CircleCollider2D")
