// Cost of one frame of the object model: 10,000 objects, each with one component that updates.
// The frame budget is 16 ms; the object model itself should stay well under 1 ms of it.
#include <benchmark/benchmark.h>

#include "engine/objects/World.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnUpdate() override { angle += 90.0f * GetTime().DeltaTime(); }
};

void BuildFlat(engine::World& world, int count) {
    auto& scene = world.ActiveScene();
    for (int i = 0; i < count; ++i)
        scene.CreateObject("item").AddComponent<Spinner>();
}

// Ten roots with a thousand children each, nested three deep: the shape of a level's props.
void BuildNested(engine::World& world, int count) {
    auto& scene = world.ActiveScene();
    int made = 0;
    while (made < count) {
        engine::Object& root = scene.CreateObject("tier");
        root.AddComponent<Spinner>();
        ++made;
        for (int i = 0; i < 999 && made < count; ++i, ++made) {
            engine::Object& parent = i % 3 == 0 ? root : root.Child(root.ChildCount() - 1);
            parent.CreateChild("prop").AddComponent<Spinner>();
        }
    }
}

template <void (*Build)(engine::World&, int)>
void FrameLoop(benchmark::State& state) {
    engine::World world;
    Build(world, static_cast<int>(state.range(0)));
    world.RunFrames(1);  // first-frame callbacks out of the way
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(FrameLoop, BuildFlat)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameLoop, BuildNested)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and destroying objects each frame (pooled effects, flying coins) on top of the 10,000.
void FrameLoopWithChurn(benchmark::State& state) {
    engine::World world;
    BuildFlat(world, 10000);
    world.RunFrames(1);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            world.ActiveScene().CreateObject("coin").AddComponent<Spinner>().Owner().Destroy();
        world.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(FrameLoopWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
