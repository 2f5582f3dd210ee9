#pragma once
// One sprite revealed under the brush: at Init the renderer's sprite is swapped for a copy of it that
// starts fully transparent, and every frame while enabled the disc of `_brushPixelSize` art pixels
// around the brush point gets its source alpha back. Once `_percentToComplete` percent of the visible pixels
// (source alpha above 0) are revealed, the whole sprite shows and Completed is raised.
//
// A painting frame costs in proportion to the brush, not to the texture: the disc is clipped to the
// texture, revealed pixels are counted as they change, and only the rectangle that changed is uploaded.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/Painting/BasePainter.h"

namespace game::Painting {

class Painter : public BasePainter {
public:
    // Editor fields.
    engine::Handle<engine::SpriteRenderer> _spriteToReveal;
    int _brushPixelSize = 100;  // brush radius, in pixels of the sprite's art (its texture at scale 1)
    float _percentToComplete = 90;

    static constexpr auto Fields() {
        return std::tuple_cat(BasePainter::Fields(),
                              std::tuple{engine::Field("_spriteToReveal", &Painter::_spriteToReveal),
                                         engine::Field("_brushPixelSize", &Painter::_brushPixelSize),
                                         engine::Field("_percentToComplete", &Painter::_percentToComplete)});
    }

    // Builds the hidden surface; the level controller calls it once at level start. The source
    // sprite's texture must still hold its pixels.
    void Init();

    float CompletedPercent() const override { return _completedPercent; }
    bool IsFinished() const override { return _isFinished; }
    void Enable(engine::Handle<engine::Object> brushPoint) override;
    void Disable() override;
    void Finish() override;
    // Leaves the paint sound to someone else (a multi-painter plays one for all its parts).
    void DisablePlaySoundSelf() { _playSoundSelf = false; }

    void OnUpdate() override;

    // The texture pixel under a world point; it may lie outside the texture.
    glm::ivec2 WorldToPixel(glm::vec3 world) const;
    // Reveals the brush disc around a pixel, tries the paint sound when the disc touches the texture,
    // and finishes at the threshold.
    void Paint(int px, int py);

    // The texture the renderer shows since Init (none before).
    const std::shared_ptr<engine::Texture>& PaintedTexture() const { return _texture; }
    int PaintedPixels() const { return _paintedPixels; }
    int TargetPixelsToPaint() const { return _targetPixelsToPaint; }

private:
    // The brush radius in pixels of the painted texture.
    double BrushRadius() const;
    // Reveals the part of the disc inside the texture; returns whether any of it lies inside, and
    // widens `changed` around every pixel it revealed.
    bool RevealDisc(int px, int py, engine::PixelRect& changed);

    std::shared_ptr<engine::Texture> _texture;  // its pixel array is the working copy
    std::vector<uint8_t> _originalAlpha;
    int _targetPixelsToPaint = 0;
    int _paintedPixels = 0;
    engine::Handle<engine::Object> _brushPoint;
    bool _playSoundSelf = true;
    bool _enabled = false;
    float _completedPercent = 0;
    bool _isFinished = false;
};

}  // namespace game::Painting
