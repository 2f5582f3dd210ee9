#include "game/Painting/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Painting {

namespace {

// Keeps a far-away brush point representable: it only has to stay outside the texture.
constexpr float kPixelLimit = 1 << 30;

int FloorToPixel(float value) {
    return static_cast<int>(std::clamp(std::floor(value), -kPixelLimit, kPixelLimit));
}

}  // namespace

void Painter::Init() {
    auto* renderer = _spriteToReveal.Get();
    if (!renderer)
        throw engine::InvalidOperationException("Painter '" + Owner().Path() + "' has no sprite to reveal");
    std::shared_ptr<engine::Sprite> source = renderer->GetSprite();
    if (!source || !source->GetTexture())
        throw engine::InvalidOperationException("Painter '" + Owner().Path() +
                                                "': the sprite to reveal has no texture");
    engine::Texture& sourceTexture = *source->GetTexture();
    // Both pictures are read after their upload: the source by a painter of the next play of the level.
    // A source drawn before this painter began (its pixels let go after the upload) reads them back.
    sourceTexture.SetKeepsPixels(true);
    sourceTexture.RestorePixels();
    std::vector<engine::Rgba8> pixels = sourceTexture.GetPixels();
    if (pixels.size() != static_cast<size_t>(sourceTexture.Width()) * sourceTexture.Height())
        throw engine::InvalidOperationException("Painter '" + Owner().Path() + "': texture '" +
                                                sourceTexture.Name() + "' keeps no pixels to read");

    _originalAlpha.resize(pixels.size());
    _targetPixelsToPaint = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        _originalAlpha[i] = pixels[i].a;
        if (pixels[i].a > 0) ++_targetPixelsToPaint;
        pixels[i].a = 0;
    }
    _texture = std::make_shared<engine::Texture>(sourceTexture.Width(), sourceTexture.Height(),
                                                 std::move(pixels), sourceTexture.Name() + " (painted)");
    _texture->SetArtScale(sourceTexture.ArtScale());
    _texture->SetKeepsPixels(true);
    _texture->Apply();
    renderer->SetSprite(std::make_shared<engine::Sprite>(_texture, source->Rect(), glm::vec2(0.5f),
                                                         source->PixelsPerUnit(), source->Name()));
    _paintedPixels = 0;
    _completedPercent = 0;
    _isFinished = false;
}

void Painter::Enable(engine::Handle<engine::Object> brushPoint) {
    _brushPoint = std::move(brushPoint);
    _enabled = true;
}

void Painter::Disable() {
    BasePainter::Disable();
    _enabled = false;
    StopSounds();
}

void Painter::OnUpdate() {
    if (!_enabled || _isFinished) return;
    // Also when the point stands still: a held brush keeps painting (and sounding) on the same spot.
    if (auto* brush = _brushPoint.Get()) {
        glm::ivec2 pixel = WorldToPixel(brush->Position());
        Paint(pixel.x, pixel.y);
    }
}

glm::ivec2 Painter::WorldToPixel(glm::vec3 world) const {
    auto* renderer = _spriteToReveal.Get();
    if (!renderer || !renderer->GetSprite() || !_texture) return {-1, -1};
    glm::vec3 local = renderer->Owner().InverseTransformPoint({world.x, world.y, 0.0f});
    glm::vec2 size = renderer->GetSprite()->LocalBounds().Size();
    return {FloorToPixel((local.x / size.x + 0.5f) * static_cast<float>(_texture->Width())),
            FloorToPixel((local.y / size.y + 0.5f) * static_cast<float>(_texture->Height()))};
}

double Painter::BrushRadius() const {
    // The brush is sized in the art's pixels: a picture drawn smaller has fewer under the same stroke
    // (not rounded: a brush of 15 art pixels over a half-size picture is 7.5 of its pixels).
    return static_cast<double>(_brushPixelSize) * _texture->ArtScale();
}

bool Painter::RevealDisc(int px, int py, engine::PixelRect& changed) {
    const int width = _texture->Width(), height = _texture->Height();
    const double r = BrushRadius();
    const long long rows = static_cast<long long>(std::floor(std::min(r, static_cast<double>(kPixelLimit))));
    std::vector<engine::Rgba8>& pixels = _texture->MutablePixels();
    bool overlaps = false;
    int x0Changed = width, y0Changed = height, x1Changed = -1, y1Changed = -1;
    // Only the rows and columns of the disc that fall inside the texture are visited.
    const long long firstRow = std::max<long long>(-rows, -static_cast<long long>(py));
    const long long lastRow = std::min<long long>(rows, static_cast<long long>(height) - 1 - py);
    for (long long i = firstRow; i <= lastRow; ++i) {
        const long long half =
            static_cast<long long>(std::floor(std::sqrt(r * r - static_cast<double>(i * i))));
        const long long x0 = std::max<long long>(px - half, 0);
        const long long x1 = std::min<long long>(px + half, width - 1);
        if (x0 > x1) continue;
        overlaps = true;
        const int y = static_cast<int>(py + i);
        const size_t row = static_cast<size_t>(y) * width;
        for (long long x = x0; x <= x1; ++x) {
            const size_t index = row + static_cast<size_t>(x);
            if (pixels[index].a == _originalAlpha[index]) continue;
            pixels[index].a = _originalAlpha[index];
            ++_paintedPixels;
            x0Changed = std::min(x0Changed, static_cast<int>(x));
            x1Changed = std::max(x1Changed, static_cast<int>(x));
            y0Changed = std::min(y0Changed, y);
            y1Changed = y;
        }
    }
    if (x1Changed >= 0)
        changed = {x0Changed, y0Changed, x1Changed - x0Changed + 1, y1Changed - y0Changed + 1};
    return overlaps;
}

void Painter::Paint(int px, int py) {
    if (!_texture) return;
    engine::PixelRect changed;
    bool overlaps = RevealDisc(px, py, changed);
    // Every pixel of the disc would try the sound, but within one frame only the first try can pass
    // the limiter, so one try per frame is the same.
    if (overlaps && _playSoundSelf) TryPlayPaintSound();
    // A sprite with no visible pixel has no share to reach; only Finish completes it.
    if (_targetPixelsToPaint == 0) return;
    _completedPercent =
        static_cast<float>(_paintedPixels) / static_cast<float>(_targetPixelsToPaint) * 100.0f;
    if (_completedPercent >= std::clamp(_percentToComplete, 0.0f, 100.0f)) {
        Finish();
        return;
    }
    if (!changed.Empty()) _texture->Apply(changed);
}

void Painter::Finish() {
    if (_texture) {
        std::vector<engine::Rgba8>& pixels = _texture->MutablePixels();
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i].a = _originalAlpha[i];
        _texture->Apply();
    }
    _completedPercent = 100;
    _isFinished = true;
    InvokeCompleted();
}

}  // namespace game::Painting

ENGINE_REGISTER_COMPONENT(game::Painting::Painter, "Painter")
