#pragma once
// 2D colliders: the shapes the pointer picks. A shape is described in its object's local space
// (shifted by `offset`) and tested through the object's world transform, so the object's position,
// rotation and scale all apply. The component's enabled flag switches the collider on and off.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Collider2D : public Component {
public:
    glm::vec2 offset{0.0f};

    static constexpr auto Fields() { return std::tuple{Field("offset", &Collider2D::offset)}; }

    // Whether a world point (x, y; the camera looks along z) lies inside the shape. For a shape tilted
    // in 3D the point is taken where the view ray meets the object's plane.
    bool OverlapPoint(glm::vec2 worldPoint) const;
    // Axis-aligned bounds of the transformed shape in world units (x, y).
    Bounds2D WorldBounds() const;

    // The world point projected into the shape's local space (offset removed); none when the object's
    // plane is edge-on to the camera or its scale is zero.
    std::optional<glm::vec2> WorldToShape(glm::vec2 worldPoint) const;

protected:
    // Point in shape space (offset removed).
    virtual bool ShapeContains(glm::vec2 p) const = 0;
    // Bounds of the shape placed by this matrix (local-to-world with the offset applied).
    virtual Bounds2D ShapeBounds(const glm::mat4& shapeToWorld) const = 0;

    // Bounds of a few shape-space points through a matrix (boxes and polygons).
    static Bounds2D BoundsOfPoints(const glm::mat4& shapeToWorld, const glm::vec2* points, size_t count);

private:
    glm::mat4 ShapeToWorld() const;
};

}  // namespace engine
