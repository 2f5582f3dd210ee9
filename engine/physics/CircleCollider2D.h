#pragma once
// A circle of `radius` around the offset. Under a non-uniform scale it becomes the matching ellipse,
// so it keeps covering the sprite it was drawn around.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static constexpr auto Fields() {
        return std::tuple_cat(Collider2D::Fields(), std::tuple{Field("radius", &CircleCollider2D::radius)});
    }

protected:
    bool ShapeContains(glm::vec2 p) const override;
    Bounds2D ShapeBounds(const glm::mat4& shapeToWorld) const override;
};

}  // namespace engine
