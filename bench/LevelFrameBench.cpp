// A steady frame of each level, headless, as the game runs it: its time and its heap allocations
// (the target is none). The floor beside it is the frame loop of an empty world. And the frame with
// the settings panel open against the frame without it (the target is at most 1.5x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The same ratio measured in one game, the panel opened and closed in turn: blocks of frames with it
// and without it alternate, so a machine that slows down for a while slows both sides alike. Reports
// the median of the blocks' ratios and of their frame times.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double MicrosecondsPerFrame(benchsupport::GameRun& run, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        run.App().Frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           frames;
}

void SettingsOpenRatio(benchmark::State& state) {
    benchsupport::GameRun run("Level1");
    if (!run.Started() || !run.WaitForScene("Level1")) {
        state.SkipWithError("the level did not start");
        return;
    }
    run.Frames(600);
    auto* panel = run.World().FindFirst<game::Settings::SettingsPanel>(true);
    if (!panel || panel->_openButtons.empty() || !panel->_openButtons[0] || !panel->_closeButton) {
        state.SkipWithError("no settings panel to open");
        return;
    }
    constexpr int kBlock = 4000;
    std::vector<double> closed, open, ratios;
    for (auto _ : state) {
        for (int pair = 0; pair < 11; ++pair) {
            closed.push_back(MicrosecondsPerFrame(run, kBlock));
            panel->_openButtons[0]->Click();
            run.Frames(120);  // its opening animation is over
            open.push_back(MicrosecondsPerFrame(run, kBlock));
            panel->_closeButton->Click();
            run.Frames(120);
            ratios.push_back(open.back() / closed.back());
        }
    }
    state.counters["closed_us"] = Median(closed);
    state.counters["open_us"] = Median(open);
    state.counters["ratio"] = Median(ratios);
    state.counters["target_ratio"] = 1.5;
}
BENCHMARK(SettingsOpenRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
