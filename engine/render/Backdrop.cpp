/*
 * Draws the surround part of a backdrop: the sprite once at its own place, then copies of its edge
 * bands outward until they reach the screen's edges. The size of the screen is first brought into
 * the owner's local plane, so bands are counted and placed in local units and only projected when
 * their quads are appended. Vertices are built in picture pixels, the camera's own, and moved to
 * screen pixels in one last pass. All quads go into a single draw item, which is taken back if
 * nothing was appended.
 */
#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// The screen in the backdrop's own plane: how far the copies must reach.
Bounds2D ScreenInLocal(const Object& owner, const Camera& camera, const ScreenLayout& layout) {
    // The camera counts pixels from the picture's corner, so the origin is subtracted from each
    // screen corner; corners left of or above the picture come out negative.
    const glm::vec2 origin(layout.picture.x0, layout.picture.y0);
    const float inf = std::numeric_limits<float>::infinity();
    // Starting inside out, the box takes the first corner whatever its value. All four corners are
    // needed because a rotated owner turns the screen into a slanted shape, and this box still
    // encloses it.
    Bounds2D reach{{inf, inf}, {-inf, -inf}};
    const float z = owner.Position().z;
    for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(layout.size.x, 0.0f), glm::vec2(0.0f, layout.size.y),
                             glm::vec2(layout.size)}) {
        const glm::vec3 local = owner.InverseTransformPoint(camera.ScreenToWorld(corner - origin, z));
        reach.min = glm::min(reach.min, glm::vec2(local));
        reach.max = glm::max(reach.max, glm::vec2(local));
    }
    return reach;
}

// How many copies of a band `step` long cover `distance`.
int CopiesFor(float distance, float step) {
    // Written as negated comparisons so that NaN also gives 0. A distance of 2.5 with a step of 1
    // gives 3 copies, the last one reaching past the edge.
    if (!(distance > 0.0f) || !(step > 0.0f)) return 0;
    return std::min(Backdrop::MaxRepeats, static_cast<int>(std::ceil(distance / step)));
}

// Alpha is multiplied too, so a fully transparent tint makes SubmitSurround return before it adds
// an item.
Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace

void Backdrop::SubmitSurround(DrawList& list, const Camera& camera, const ScreenLayout& layout,
                              uint64_t hierarchyIndex) const {
    const auto* renderer = Owner().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->IsActiveAndEnabled() || !layout.HasSurround()) return;
    const auto& sprite = renderer->GetSprite();
    const Color color = Tinted(renderer->GetColor(), tint);
    if (!sprite || !sprite->GetTexture() || color.a <= 0.0f) return;

    const glm::mat4 toWorld = Owner().LocalToWorld();
    const LocalQuad whole = SpriteQuad(*sprite, color, renderer->FlipX(), renderer->FlipY());
    const Bounds2D reach = ScreenInLocal(Owner(), camera, layout);
    // Emplaced only after the early returns, so they leave the list untouched. The reference
    // points into the list's slots, which another Emplace may move, so nothing else may be added
    // while it is in use.
    DrawItem& item = list.Emplace(sprite->GetTexture());
    item.key = {static_cast<int>(renderer->GetSortingLayer()), renderer->GetSortingOrder(), toWorld[3].z,
                hierarchyIndex};
    auto add = [&](glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight) {
        AppendShadedQuad(item.vertices, LocalQuad{min, max, uvTopLeft, uvBottomRight, color}, toWorld, camera,
                         nullptr);
    };
    add(whole.min, whole.max, whole.uvTopLeft, whole.uvBottomRight);

    // A band as a share of the sprite, the sprite measured in art pixels.
    const float artScale = sprite->GetTexture()->ArtScale() > 0.0f ? sprite->GetTexture()->ArtScale() : 1.0f;
    // With an art scale of 2, a sprite 2048 texture pixels tall is 1024 art pixels; a repeatTop of
    // 256 is then a share of 0.25, whatever scale the picture was drawn at.
    const glm::vec2 art = glm::vec2(sprite->Rect().width, sprite->Rect().height) / artScale;
    // A band longer than the sprite is cut to the whole sprite, and a sprite of no length gives 0,
    // which skips that edge.
    auto share = [](float band, float length) {
        return length > 0.0f ? std::clamp(band / length, 0.0f, 1.0f) : 0.0f;
    };
    const glm::vec2 size = whole.max - whole.min;
    const glm::vec2 uv0 = whole.uvTopLeft, uv1 = whole.uvBottomRight;
    auto mixed = [](float from, float to, float t) { return from + (to - from) * t; };

    if (const float f = share(repeatTop, art.y); f > 0.0f) {
        const float h = f * size.y;
        const glm::vec2 uvBottom(uv1.x, mixed(uv0.y, uv1.y, f));  // the band: the top rows
        // Copy 0 touches the sprite's edge and each next one sits on the last, all the same way
        // up. With the edge at 5, the reach at 7 and h at 0.75, three copies end at 7.25.
        for (int k = 0; k < CopiesFor(reach.max.y - whole.max.y, h); ++k)
            add({whole.min.x, whole.max.y + k * h}, {whole.max.x, whole.max.y + (k + 1) * h}, uv0, uvBottom);
    }
    if (const float f = share(repeatBottom, art.y); f > 0.0f) {
        const float h = f * size.y;
        // Mixed from the bottom edge's v towards the top's, so the band lies against the shown
        // bottom edge whichever way v runs.
        const glm::vec2 uvTop(uv0.x, mixed(uv1.y, uv0.y, f));
        for (int k = 0; k < CopiesFor(whole.min.y - reach.min.y, h); ++k)
            add({whole.min.x, whole.min.y - (k + 1) * h}, {whole.max.x, whole.min.y - k * h}, uvTop, uv1);
    }
    // Side bands span only the sprite's own height, so the corners beyond two edges at once get no
    // copies.
    if (const float f = share(repeatLeft, art.x); f > 0.0f) {
        const float w = f * size.x;
        const glm::vec2 uvRight(mixed(uv0.x, uv1.x, f), uv1.y);
        for (int k = 0; k < CopiesFor(whole.min.x - reach.min.x, w); ++k)
            add({whole.min.x - (k + 1) * w, whole.min.y}, {whole.min.x - k * w, whole.max.y}, uv0, uvRight);
    }
    if (const float f = share(repeatRight, art.x); f > 0.0f) {
        const float w = f * size.x;
        const glm::vec2 uvLeft(mixed(uv1.x, uv0.x, f), uv0.y);
        for (int k = 0; k < CopiesFor(reach.max.x - whole.max.x, w); ++k)
            add({whole.max.x + k * w, whole.min.y}, {whole.max.x + (k + 1) * w, whole.max.y}, uvLeft, uv1);
    }

    // Picture pixels to screen pixels.
    const glm::vec2 origin(layout.picture.x0, layout.picture.y0);
    for (Vertex& v : item.vertices)
        v.position += origin;
    if (item.vertices.empty()) list.DropLast();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Backdrop, "Backdrop")
