#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

std::vector<glm::vec2> Image::VisibleTriangles() const {
    if (type == ImageType::Filled) return FillTriangles(fillMethod, fillOrigin, fillClockwise, fillAmount);
    return FillTriangles(FillMethod::Horizontal, 0, true, 1.0f);
}

void Image::Submit(DrawList& list, const RenderContext& ctx) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    static const std::shared_ptr<Texture> kNone;
    const auto& shown = ShownSprite();
    const std::shared_ptr<Texture>& texture = shown && shown->GetTexture() ? shown->GetTexture() : kNone;
    if (texture) {
        PixelRect r = shown->Rect();
        float w = static_cast<float>(std::max(1, texture->Width()));
        float h = static_cast<float>(std::max(1, texture->Height()));
        // Sprite rectangles count rows from the bottom; uv v counts from the top of the image.
        uvMin = {r.x / w, 1.0f - (r.y + r.height) / h};
        uvMax = {(r.x + r.width) / w, 1.0f - r.y / h};
    }
    if (type == ImageType::Filled)
        FillTriangles(_triangles, fillMethod, fillOrigin, fillClockwise, fillAmount);
    else
        FillTriangles(_triangles, FillMethod::Horizontal, 0, true, 1.0f);
    SubmitTriangles(list, ctx, texture, _triangles, rect->LocalRect(), uvMin, uvMax);
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::Image, "Image")
