// A painting frame on a large sprite: the brush's disc revealed and only the changed rectangle
// uploaded, against the same frame done the plain way, which re-counts the revealed pixels over the
// whole texture and uploads all of it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/objects/World.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Audio/IAudioService.h"
#include "game/Painting/Painter.h"

namespace {

struct SilentAudio : game::Audio::IAudioService, engine::Trackable {
    void PlayMusic() override {}
    void PauseMusic() override {}
    bool TryPlayEffect(const game::Audio::Clip&, int& playId, bool) override {
        playId = -1;
        return false;
    }
    bool TryPlayEffect(game::Audio::AudioEffectId, int& playId, bool) override {
        playId = -1;
        return false;
    }
    void TryPlayEffect(const game::Audio::Clip&) override {}
    void TryPlayEffect(game::Audio::AudioEffectId, bool) override {}
    void TryStopEffect(int) override {}
    void StopAndClearEffects() override {}
    void PauseEffects() override {}
    void ResumeEffects() override {}
    void Release(game::Audio::AudioEffect&, bool) override {}
    void Init() override {}
    void Reset() override {}
};

constexpr int kSize = 1024;
constexpr int kBrush = 100;

// A painter over a 1024x1024 sprite, and the SDL renderer of the dummy video driver to upload to.
struct PaintingStage {
    engine::World world;
    std::unique_ptr<engine::SdlBackend> backend;
    game::Painting::Painter* painter = nullptr;
    int step = 0;

    PaintingStage() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
        backend = std::make_unique<engine::SdlBackend>(engine::SdlBackendOptions{"bench", {320, 180}, false});
        world.ProjectContainer().BindInstance<game::Audio::IAudioService>(std::make_shared<SilentAudio>());
        auto texture = std::make_shared<engine::Texture>(kSize, kSize, "dough");
        for (auto& pixel : texture->MutablePixels())
            pixel = {230, 190, 120, 255};
        auto& object = world.ActiveScene().CreateObject("Dough");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>(
            std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, kSize, kSize}));
        painter = &object.AddComponent<game::Painting::Painter>();
        painter->_spriteToReveal = engine::HandleOf(renderer);
        painter->_brushPixelSize = kBrush;
        painter->_percentToComplete = 100;
        Restart();
    }
    ~PaintingStage() { backend.reset(); }

    // Hides the sprite again; the finished surface is the source of the next round.
    void Restart() {
        painter->Init();
        backend->UploadTexture(*painter->PaintedTexture());
        step = 0;
    }
    // The brush sweeps the sprite in bands of its own width, 8 px a frame, so every frame reveals new
    // pixels; after the last band the round starts again.
    static constexpr int kPerBand = kSize / 8;
    static constexpr int kBands = kSize / (2 * kBrush) + 1;
    bool RoundOver() const { return painter->IsFinished() || step >= kPerBand * kBands; }
    void PaintNextSpot() {
        int x = (step % kPerBand) * 8, y = (step / kPerBand) * 2 * kBrush;
        ++step;
        painter->Paint(x, y);
    }
};

// One painting frame per iteration; `afterPaint` is what the frame does after the brush's disc.
template <class AfterPaint>
void PaintFrames(benchmark::State& state, AfterPaint afterPaint) {
    PaintingStage stage;
    for (auto _ : state) {
        if (stage.RoundOver()) {
            state.PauseTiming();
            stage.Restart();
            state.ResumeTiming();
        }
        stage.PaintNextSpot();
        afterPaint(*stage.painter->PaintedTexture(), *stage.backend);
    }
}

// The painter itself marked the changed rectangle: the backend uploads only that.
void BM_PaintingFrame(benchmark::State& state) {
    PaintFrames(state, [](engine::Texture& texture, engine::SdlBackend& backend) {
        benchmark::DoNotOptimize(backend.UploadTexture(texture));
    });
}
BENCHMARK(BM_PaintingFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintingFrameWholeTexture(benchmark::State& state) {
    PaintFrames(state, [](engine::Texture& texture, engine::SdlBackend& backend) {
        int revealed = 0;
        for (const auto& pixel : texture.GetPixels())
            revealed += pixel.a > 0;
        benchmark::DoNotOptimize(revealed);
        texture.Apply();
        benchmark::DoNotOptimize(backend.UploadTexture(texture));
    });
}
BENCHMARK(BM_PaintingFrameWholeTexture)->Unit(benchmark::kMicrosecond);

}  // namespace
