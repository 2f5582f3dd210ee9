#pragma once
// A rectangle of `size` centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

    static constexpr auto Fields() {
        return std::tuple_cat(Collider2D::Fields(), std::tuple{Field("size", &BoxCollider2D::size)});
    }

protected:
    bool ShapeContains(glm::vec2 p) const override;
    Bounds2D ShapeBounds(const glm::mat4& shapeToWorld) const override;
};

}  // namespace engine
