#pragma once
// Turns a sprite rectangle into screen triangles through a material's shader. The built-in shaders
// are applied here, on the CPU, by shaping the geometry, so every backend draws them alike.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class Material;

// A rectangle in an object's local space (world units, y up) and the texture area it shows.
struct LocalQuad {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvTopLeft{0.0f}, uvBottomRight{1.0f};  // uv as in Vertex: v = 0 at the top of the image
    Color color = Color::White();
};

// The quad of a sprite around its pivot, mirrored about the pivot on request.
LocalQuad SpriteQuad(const Sprite& sprite, Color color, bool flipX = false, bool flipY = false);

// Appends the quad as the material's shader shows it (no material: the default sprite shader).
// Unknown shaders draw as the default one.
void AppendShadedQuad(std::vector<Vertex>& out, const LocalQuad& quad, const glm::mat4& localToWorld,
                      const Camera& camera, const Material* material);

}  // namespace engine
