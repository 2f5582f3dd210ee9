// Rendering costs: a busy frame on the software renderer (what headless runs and screenshots pay),
// and a full upload of a large texture to the SDL renderer (what a painting step pays every frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/objects/World.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A 128x128 round sprite with a soft edge, so blending and filtering do real work.
std::shared_ptr<engine::Sprite> Disc(engine::Rgba8 colour) {
    const int n = 128;
    auto tex = std::make_shared<engine::Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x - n / 2 + 0.5f, dy = y - n / 2 + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / (n / 2);
            const float a = d < 0.9f ? 1.0f : d < 1.0f ? (1.0f - d) * 10.0f : 0.0f;
            tex->SetPixel(x, y, {colour.r, colour.g, colour.b, static_cast<uint8_t>(a * 255)});
        }
    tex->Apply();
    return std::make_shared<engine::Sprite>(tex, engine::PixelRect{0, 0, n, n});
}

// 2,000 sprites over a 1280x720 view, four textures, random orders, some rotated.
struct BusyWorld {
    engine::World world;
    std::unique_ptr<engine::RenderSystem> render;
    BusyWorld() {
        world.ProjectContainer().BindInstance<engine::Camera>(std::make_shared<engine::Camera>());
        render = std::make_unique<engine::RenderSystem>(world);
        engine::Random random(7);
        std::shared_ptr<engine::Sprite> sprites[] = {Disc({230, 57, 70, 255}), Disc({42, 157, 143, 255}),
                                                     Disc({233, 196, 106, 255}), Disc({69, 123, 157, 255})};
        for (int i = 0; i < 2000; ++i) {
            engine::Object& o = world.ActiveScene().CreateObject("s" + std::to_string(i));
            o.SetLocalPosition({random.Range(-9.6f, 9.6f), random.Range(-5.4f, 5.4f), 0});
            o.SetLocalEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
            auto& r = o.AddComponent<engine::SpriteRenderer>(sprites[i % 4]);
            r.SetSortingOrder(random.Range(-10, 10));
        }
    }
    ~BusyWorld() { render.reset(); }
};

void BM_BuildFrame2000Sprites(benchmark::State& state) {
    BusyWorld busy;
    engine::DrawList list;
    for (auto _ : state) {
        busy.render->BuildFrame(list);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_BuildFrame2000Sprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame2000Sprites(benchmark::State& state) {
    BusyWorld busy;
    engine::DrawList list;
    busy.render->BuildFrame(list);
    engine::SoftwareRenderer renderer(1280, 720);
    for (auto _ : state) {
        renderer.Clear(engine::Color::Black());
        renderer.Draw(list);
        benchmark::DoNotOptimize(renderer.Target().pixels.data());
    }
}
BENCHMARK(BM_SoftwareFrame2000Sprites)->Unit(benchmark::kMillisecond);

// Through the SDL renderer of whatever video driver runs (dummy when there is no display).
void BM_FullUpload1024(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlBackend backend(engine::SdlBackendOptions{"bench", {320, 180}, false});
    engine::Texture texture(1024, 1024);
    backend.UploadTexture(texture);
    uint8_t shade = 0;
    for (auto _ : state) {
        texture.MutablePixels()[0].r = ++shade;
        texture.Apply();
        benchmark::DoNotOptimize(backend.UploadTexture(texture));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024 * 1024 * 4);
    state.SetLabel(backend.RendererName());
}
BENCHMARK(BM_FullUpload1024)->Unit(benchmark::kMicrosecond);

}  // namespace
