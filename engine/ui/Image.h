#pragma once
// An interface image: a sprite (or a plain rectangle of its colour when it has none) stretched over its
// rectangle. A Filled image shows only fillAmount of itself (see ImageFill.h for the methods).
//
// An image that veils the surround (a panel's dim over the whole canvas) also lays its colour over what
// lies around the picture when the picture does not fill the screen, so the dim reaches the screen's edges.
#include <memory>

#include "engine/render/SpriteTarget.h"
#include "engine/scene/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };

class Image : public Graphic, public ISpriteTarget, public SurroundDrawable {
public:
    AssetRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool veilsSurround = false;

    static constexpr auto Fields() {
        return std::tuple_cat(
            Graphic::Fields(),
            std::tuple{Field("sprite", &Image::sprite), Field("type", &Image::type),
                       Field("fillMethod", &Image::fillMethod), Field("fillOrigin", &Image::fillOrigin),
                       Field("fillClockwise", &Image::fillClockwise),
                       Field("fillAmount", &Image::fillAmount).Range(0, 1),
                       Field("veilsSurround", &Image::veilsSurround)});
    }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);  // kept within 0..1

    void SetSprite(std::shared_ptr<Sprite> s) override { sprite = std::move(s); }
    const std::shared_ptr<Sprite>& GetSprite() const override { return sprite.Shared(); }
    void SetColor(Color c) override { color = c; }
    Color GetColor() const override { return color; }

    // A sprite shown instead of `sprite` for a while (a button's pressed sprite); null for none.
    void SetOverrideSprite(std::shared_ptr<Sprite> s) { _override = std::move(s); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return _override ? _override : sprite.Shared(); }

    // The triangles this image draws now, in the unit square of its rectangle.
    std::vector<glm::vec2> VisibleTriangles() const;

    void Submit(DrawList& list, const RenderContext& ctx) const override;
    // A veil of its colour over the whole surround, when it veils it.
    void SubmitSurround(DrawList& list, const Camera& camera, const ScreenLayout& layout,
                        uint64_t hierarchyIndex) const override;

private:
    std::shared_ptr<Sprite> _override;
    mutable std::vector<glm::vec2> _triangles;  // kept between frames, so drawing allocates nothing
};

}  // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::ImageType, Simple, Filled)
