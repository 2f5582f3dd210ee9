/*
 * Turns an image's sprite, colour and fill settings into triangles for the draw list. Submit
 * condenses whatever shapes the picture into a Look, and the base class compares that with the
 * last frame's, so the geometry callback runs only after a change. The veil over the surround
 * skips that path: it is rebuilt on each call and no scroll view clips it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

std::vector<glm::vec2> Image::VisibleTriangles() const {
    if (type == ImageType::Filled) return FillTriangles(fillMethod, fillOrigin, fillClockwise, fillAmount);
    // A full amount makes FillTriangles return the whole square before it looks at the method.
    return FillTriangles(FillMethod::Horizontal, 0, true, 1.0f);
}

void Image::Submit(DrawList& list, const RenderContext& ctx) const {
    static const std::shared_ptr<Texture> kNone;
    const auto& shown = ShownSprite();
    const std::shared_ptr<Texture>& texture = shown && shown->GetTexture() ? shown->GetTexture() : kNone;
    Look look;
    if (texture) {
        look.pictureRect = shown->Rect();
        // At least 1, since the uv mapping below divides by these.
        look.pictureSize = {std::max(1, texture->Width()), std::max(1, texture->Height())};
    }
    // Fixed values for an unfilled image keep edits to its unused fill fields from forcing new
    // vertices.
    const bool filled = type == ImageType::Filled;
    const FillMethod method = filled ? fillMethod : FillMethod::Horizontal;
    const int origin = filled ? fillOrigin : 0;
    const bool clockwise = filled ? fillClockwise : true;
    const float amount = filled ? fillAmount : 1.0f;
    look.shape = {static_cast<float>(method), static_cast<float>(origin), clockwise ? 1.0f : 0.0f, amount};
    // Anything the callback reads must be in the look or the placement, or old vertices would stay
    // on screen.
    SubmitShaped(list, ctx, texture, look, [&]() -> Shape {
        FillTriangles(_triangles, method, origin, clockwise, amount);
        glm::vec2 uvMin{0.0f}, uvMax{1.0f};
        if (texture) {
            const PixelRect r = look.pictureRect;
            const auto w = static_cast<float>(look.pictureSize.x), h = static_cast<float>(look.pictureSize.y);
            // Sprite rectangles count rows from the bottom; uv v counts from the top of the image.
            uvMin = {r.x / w, 1.0f - (r.y + r.height) / h};
            // In a 100x200 texture, the rectangle x 10, y 20, 30 wide, 40 high gives uv (0.1, 0.7)
            // to (0.4, 0.9).
            uvMax = {(r.x + r.width) / w, 1.0f - r.y / h};
        }
        return {_triangles, Rect()->LocalRect(), uvMin, uvMax};
    });
}

void Image::SubmitSurround(DrawList& list, const Camera&, const ScreenLayout& layout,
                           uint64_t hierarchyIndex) const {
    const Canvas* canvas = GetCanvas();
    const Color c = DrawColor();
    // Written as a negation so that a NaN alpha is rejected too.
    if (!veilsSurround || !canvas || !(c.a > 0.0f) || !layout.HasSurround()) return;
    DrawItem& item = list.Emplace();
    item.key = {static_cast<int>(canvas->sortingLayer), canvas->sortingOrder, 0.0f, hierarchyIndex};
    const glm::vec2 size(layout.size);
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {size.x, 0.0f}, size, {0.0f, size.y}};
    DrawList::AppendQuad(item.vertices, corners, {0.0f, 0.0f}, {1.0f, 1.0f}, c);
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::Image, "Image")
