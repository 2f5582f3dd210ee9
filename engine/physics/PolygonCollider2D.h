#pragma once
// A closed polygon through `points` (shape space, shifted by the offset). Points inside are found with
// the even-odd rule, so a self-crossing outline still gives a sensible answer.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    static constexpr auto Fields() {
        return std::tuple_cat(Collider2D::Fields(), std::tuple{Field("points", &PolygonCollider2D::points)});
    }

protected:
    bool ShapeContains(glm::vec2 p) const override;
    Bounds2D ShapeBounds(const glm::mat4& shapeToWorld) const override;
};

}  // namespace engine
