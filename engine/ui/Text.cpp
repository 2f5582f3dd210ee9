/*
 * Draws a label by turning its string into a texture and placing that texture as a quad in the
 * label's rectangle. Submit gets the texture from RenderedTexture, which renders again only when
 * an input differs from the mutable _cache. Column and Row split the alignment for both steps: the
 * column also aligns lines inside the texture, while the row matters only for placing the quad.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Relies on TextAlignment listing its values row by row: LowerLeft is 6, so 6 % 3 gives column 0
// and 6 / 3 gives row 2.
int Column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

const std::shared_ptr<Texture>& Text::RenderedTexture() const {
    const Canvas* canvas = GetCanvas();
    const RectTransform* rect = Rect();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // Zero stands for no wrapping, so a very narrow rectangle is held at 1 pixel rather than
    // falling to 0.
    int wrapWidth = wrap && rect ? std::max(1, static_cast<int>(std::floor(rect->Size().x * scale))) : 0;
    auto align = static_cast<LineAlign>(Column(alignment));
    // pixelSize is at least 1 and the empty cache holds 0, so the first call renders even for an
    // empty string.
    if (_cache.text != text || _cache.pixelSize != pixelSize || _cache.wrapWidth != wrapWidth ||
        _cache.align != align) {
        _cache = {text, pixelSize, wrapWidth, align, RenderText(text, pixelSize, wrapWidth, align)};
    }
    return _cache.texture;
}

void Text::Submit(DrawList& list, const RenderContext& ctx) const {
    if (!GetCanvas() || !Rect()) return;
    const auto& texture = RenderedTexture();
    if (!texture) return;
    Look look;
    look.pictureSize = {texture->Width(), texture->Height()};
    look.pictureRect = {0, 0, texture->Width(), texture->Height()};
    look.shape = {static_cast<float>(alignment), 0.0f, 0.0f, 0.0f};
    SubmitShaped(list, ctx, texture, look, [&]() -> Shape {
        // The texture is in screen pixels, so dividing by the scale returns to canvas units: 200
        // pixels at scale 2 cover 100 units.
        glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) / GetCanvas()->ScaleFactor();
        Bounds2D area = Rect()->LocalRect();
        glm::vec2 min;
        int column = Column(alignment), row = Row(alignment);
        min.x = column == 0   ? area.min.x
                : column == 1 ? area.Center().x - size.x * 0.5f
                              : area.max.x - size.x;
        // The y axis points up, so the upper row hangs from max.y and tall text spills out below.
        min.y = row == 0 ? area.max.y - size.y : row == 1 ? area.Center().y - size.y * 0.5f : area.min.y;
        static const std::vector<glm::vec2> quad = FillTriangles(FillMethod::Horizontal, 0, true, 1.0f);
        return {quad, {min, min + size}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    });
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::Text, "Text")
