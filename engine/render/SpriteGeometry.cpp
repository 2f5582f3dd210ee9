#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

LocalQuad SpriteQuad(const Sprite& sprite, Color color, bool flipX, bool flipY) {
    LocalQuad q;
    Bounds2D b = sprite.LocalBounds();
    q.min = b.min;
    q.max = b.max;
    // Mirroring about the pivot (the local origin), so a flipped sprite turns around where it stands.
    if (flipX) q.min.x = -std::exchange(q.max.x, -q.min.x);
    if (flipY) q.min.y = -std::exchange(q.max.y, -q.min.y);
    q.color = color;
    const auto& tex = sprite.GetTexture();
    const float w = tex && tex->Width() > 0 ? static_cast<float>(tex->Width()) : 1.0f;
    const float h = tex && tex->Height() > 0 ? static_cast<float>(tex->Height()) : 1.0f;
    const PixelRect r = sprite.Rect();
    // Texture rows count from the bottom; uv v counts from the top.
    q.uvTopLeft = {r.x / w, 1.0f - (r.y + r.height) / h};
    q.uvBottomRight = {(r.x + r.width) / w, 1.0f - r.y / h};
    if (flipX) std::swap(q.uvTopLeft.x, q.uvBottomRight.x);
    if (flipY) std::swap(q.uvTopLeft.y, q.uvBottomRight.y);
    return q;
}

namespace {

void AppendMapped(std::vector<Vertex>& out, const LocalQuad& q, const glm::mat4& localToWorld,
                  const Camera& camera) {
    auto toScreen = [&](float x, float y) {
        return camera.WorldToScreen(glm::vec3(localToWorld * glm::vec4(x, y, 0.0f, 1.0f)));
    };
    // Screen order: top-left, top-right, bottom-right, bottom-left (local y goes up).
    const glm::vec2 corners[4] = {toScreen(q.min.x, q.max.y), toScreen(q.max.x, q.max.y),
                                  toScreen(q.max.x, q.min.y), toScreen(q.min.x, q.min.y)};
    DrawList::AppendQuad(out, corners, q.uvTopLeft, q.uvBottomRight, q.color);
}

// The left part of the picture, amount of its width; the texture is cut with it, not squeezed.
LocalQuad RevealPart(const LocalQuad& q, float amount) {
    LocalQuad part = q;
    part.max.x = q.min.x + (q.max.x - q.min.x) * amount;
    part.uvBottomRight.x = q.uvTopLeft.x + (q.uvBottomRight.x - q.uvTopLeft.x) * amount;
    return part;
}

}  // namespace

void AppendShadedQuad(std::vector<Vertex>& out, const LocalQuad& quad, const glm::mat4& localToWorld,
                      const Camera& camera, const Material* material) {
    if (material && material->Shader() == Shaders::Reveal) {
        const float amount = std::clamp(material->GetFloat(Shaders::RevealAmount), 0.0f, 1.0f);
        if (!(amount > 0.0f)) return;  // also a NaN
        AppendMapped(out, amount >= 1.0f ? quad : RevealPart(quad, amount), localToWorld, camera);
        return;
    }
    AppendMapped(out, quad, localToWorld, camera);
}

}  // namespace engine
