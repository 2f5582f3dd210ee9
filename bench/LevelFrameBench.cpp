// A steady frame of each level, headless, as the game runs it: its time and its heap allocations
// (the target is none). The floor beside it is the frame loop of an empty world.
#include <benchmark/benchmark.h>

#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "game/Settings/SettingsPanel.h"
#include "support/AllocationCounter.h"
#include "support/GameRun.h"

namespace {

void EmptyWorldFrame(benchmark::State& state) {
    engine::World world;
    world.RunFrames(2);
    const uint64_t before = benchsupport::AllocationCount();
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(benchsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

void LevelFrame(benchmark::State& state, const char* scene, bool settingsOpen) {
    benchsupport::GameRun run(scene);
    if (!run.Started() || !run.WaitForScene(scene)) {
        state.SkipWithError("the level did not start");
        return;
    }
    run.Frames(600);  // ten seconds in: the level's opening animations are over
    if (settingsOpen) {
        auto* panel = run.World().FindFirst<game::Settings::SettingsPanel>(true);
        if (!panel || panel->_openButtons.empty() || !panel->_openButtons[0]) {
            state.SkipWithError("no settings panel to open");
            return;
        }
        panel->_openButtons[0]->Click();
        run.Frames(120);
    }
    const uint64_t before = benchsupport::AllocationCount();
    for (auto _ : state)
        run.App().Frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(benchsupport::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["target_allocs"] = 0;
    state.counters["target_us"] = 8;
}
BENCHMARK_CAPTURE(LevelFrame, Level1, "Level1", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, Level2, "Level2", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, Level3, "Level3", false)->Unit(benchmark::kMicrosecond);
// The open settings panel nests five deep; the target is at most 1.5x the frame without it.
BENCHMARK_CAPTURE(LevelFrame, Level1SettingsOpen, "Level1", true)->Unit(benchmark::kMicrosecond);

}  // namespace
