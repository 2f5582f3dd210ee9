#pragma once
// Painters over small textures built in the test: a sprite of w x h pixels (100 per world unit) whose
// pixels are visible where a mask says so, a brush point object, and a sound service that remembers
// which play ids it stopped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Levels/LevelFixture.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Painting/MultiPainter.h"
#include "game/Painting/Painter.h"

namespace painttest {

struct StopRecordingAudio : leveltest::FakeAudioService {
    std::vector<int> stopped;
    void TryStopEffect(int playId) override {
        stopped.push_back(playId);
        FakeAudioService::TryStopEffect(playId);
    }
};

using Mask = std::function<bool(int x, int y)>;

inline bool Everywhere(int, int) {
    return true;
}

// A w x h sprite, pivot in the centre; pixels outside the mask are fully transparent.
inline std::shared_ptr<engine::Sprite> MaskedSprite(int w, int h, const Mask& visible = Everywhere) {
    auto texture = std::make_shared<engine::Texture>(w, h, "shape");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, {200, 40, 30, static_cast<uint8_t>(visible(x, y) ? 255 : 0)});
    return std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, w, h}, glm::vec2(0.5f), 100.0f,
                                            "shape");
}

inline engine::AssetRef<engine::AudioClip> PaintClip() {
    return {"paint", std::make_shared<engine::AudioClip>("paint", 0.2)};
}

// A painter on its own object under `parent`, over a renderer showing `sprite`; not yet initialised.
inline game::Painting::Painter& AddPainter(engine::Object& parent, const std::string& name,
                                           std::shared_ptr<engine::Sprite> sprite, int brushPixelSize,
                                           glm::vec3 position = glm::vec3(0.0f)) {
    auto& object = parent.CreateChild(name);
    object.SetPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    auto& painter = object.AddComponent<game::Painting::Painter>();
    painter._spriteToReveal = engine::HandleOf(renderer);
    painter._brushPixelSize = brushPixelSize;
    painter._paintSound = PaintClip();
    return painter;
}

// A multi-painter over the given parts, created (and so subscribed to them) once they are set.
inline game::Painting::MultiPainter& AddMultiPainter(engine::Object& parent,
                                                     const std::vector<game::Painting::Painter*>& parts) {
    auto& object = parent.CreateChild("Parts");
    object.SetActive(false);
    auto& multi = object.AddComponent<game::Painting::MultiPainter>();
    for (auto* part : parts)
        multi._painters.push_back(engine::HandleOf(*part));
    multi._paintSound = PaintClip();
    object.SetActive(true);
    return multi;
}

// How many pixels of the painter's texture show (alpha above 0).
inline int ShownPixels(const game::Painting::Painter& painter) {
    int shown = 0;
    for (const auto& pixel : painter.PaintedTexture()->GetPixels())
        if (pixel.a > 0) ++shown;
    return shown;
}

// A world with only the sound service: painters driven by hand, frame by frame.
struct PaintWorld {
    engine::World world;
    std::shared_ptr<StopRecordingAudio> audio = std::make_shared<StopRecordingAudio>();
    engine::Object* root = nullptr;
    engine::Object* brush = nullptr;

    PaintWorld() {
        world.ProjectContainer().BindInstance<game::Audio::IAudioService>(audio);
        root = &world.ActiveScene().CreateObject("Table");
        brush = &root->CreateChild("Brush");
    }

    engine::Handle<engine::Object> Brush() const { return engine::HandleOf(brush); }
    // The brush over pixel (x, y) of a painter at the origin whose texture is w x h pixels.
    void BrushOverPixel(int x, int y, int w, int h) {
        brush->SetPosition({(x + 0.5f - w / 2.0f) / 100.0f, (y + 0.5f - h / 2.0f) / 100.0f, 0.0f});
    }
    void Frames(int count) { world.RunFrames(count); }
    // Lets the level's first moments pass, so the sound limiter's clock is past its first interval.
    void SettleTime() { world.RunFrames(30); }
};

}  // namespace painttest
