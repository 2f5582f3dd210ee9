// Interface placement against nesting depth. A chain of elements d deep under a canvas: the cost of
// placing its leaf (an element's screen corners, asked from outside a frame), and the cost per element
// of a frame that draws 240 images nested d deep. The floor is the cost at depth 1; the target is
// within 2x of it at depth 12.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

struct UiFrame {
    engine::World world;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Object* canvas = nullptr;
    UiFrame() {
        world.ProjectContainer().BindInstance<engine::Camera>(std::make_shared<engine::Camera>());
        render = std::make_unique<engine::RenderSystem>(world);
        canvas = &world.ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    ~UiFrame() { render.reset(); }

    // A chain `depth` deep; every element stretches over most of its parent. Returns the leaf.
    engine::ui::RectTransform& Chain(int depth, bool images) {
        engine::Object* parent = canvas;
        engine::ui::RectTransform* rect = nullptr;
        for (int i = 0; i < depth; ++i) {
            engine::Object& o = parent->CreateChild("e");
            rect = &o.AddComponent<engine::ui::RectTransform>();
            rect->SetAnchorMin({0.05f, 0.05f});
            rect->SetAnchorMax({0.95f, 0.95f});
            rect->SetSizeDelta({0.0f, 0.0f});
            if (images) o.AddComponent<engine::ui::Image>();
            parent = &o;
        }
        return *rect;
    }
};

void LeafPlacement(benchmark::State& state) {
    UiFrame ui;
    auto& leaf = ui.Chain(static_cast<int>(state.range(0)), false);
    ui.world.RunFrames(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(leaf.ScreenCorners());
    state.counters["depth"] = static_cast<double>(state.range(0));
}
BENCHMARK(LeafPlacement)->Arg(1)->Arg(5)->Arg(12)->Unit(benchmark::kNanosecond);

void FramePerElement(benchmark::State& state) {
    UiFrame ui;
    const int depth = static_cast<int>(state.range(0));
    const int elements = 240;
    for (int made = 0; made < elements; made += depth)
        ui.Chain(depth, true);
    ui.world.RunFrames(1);
    engine::DrawList list;
    for (auto _ : state) {
        ui.render->BuildFrame(list);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["depth"] = static_cast<double>(depth);
    state.counters["per_element"] = benchmark::Counter(
        elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FramePerElement)->Arg(1)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
