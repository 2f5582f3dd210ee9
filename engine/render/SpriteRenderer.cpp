/*
 * Turns a sprite into one draw item of screen triangles and measures its world box. Both read the
 * owner's matrix afresh on each call, so nothing here goes stale.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "engine/objects/Object.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

Bounds2D SpriteRenderer::WorldBounds() const {
    const glm::vec3 origin = Owner().Position();
    if (!_sprite) return {{origin.x, origin.y}, {origin.x, origin.y}};
    const Bounds2D local = _sprite->LocalBounds();
    const glm::mat4 m = Owner().LocalToWorld();
    const float inf = std::numeric_limits<float>::infinity();
    // Starts inside out so the first corner sets both ends; a centred 2 by 2 sprite turned 45
    // degrees ends about 2.83 wide.
    Bounds2D out{{inf, inf}, {-inf, -inf}};
    for (glm::vec2 corner :
         {local.min, local.max, glm::vec2{local.min.x, local.max.y}, glm::vec2{local.max.x, local.min.y}}) {
        glm::vec4 w = m * glm::vec4(corner, 0.0f, 1.0f);
        out.min = glm::min(out.min, glm::vec2(w));
        out.max = glm::max(out.max, glm::vec2(w));
    }
    return out;
}

void SpriteRenderer::Submit(DrawList& list, const RenderContext& ctx) const {
    if (!_sprite || !ctx.camera || _color.a <= 0.0f) return;
    DrawItem& item = list.Emplace(_sprite->GetTexture());
    const glm::mat4 toWorld = Owner().LocalToWorld();
    // Column 3 of the matrix holds the translation, hence the world z.
    item.key = {static_cast<int>(_sortingLayer), _sortingOrder, toWorld[3].z, ctx.hierarchyIndex};
    AppendShadedQuad(item.vertices, SpriteQuad(*_sprite, _color, _flipX, _flipY), toWorld, *ctx.camera,
                     _material.Get());
    // A reveal amount of 0 appends no vertices; the item emplaced above is still last, so this
    // removes exactly that one.
    if (item.vertices.empty()) list.DropLast();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::SpriteRenderer, "SpriteRenderer")
