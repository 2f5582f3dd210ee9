// The start screen on screen: from the game's start to its first frame, headless, over a fresh data
// folder, so nothing of an earlier run helps. The player looks at the window's first colour meanwhile.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/GameRun.h"

namespace {

using Clock = std::chrono::steady_clock;

void StartUpToStartScreenFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        benchsupport::GameRun run("");
        if (!run.Started()) {
            state.SkipWithError("the game did not start");
            return;
        }
        run.Frames(1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (run.World().ActiveScene().Name() != "StartScreen") {
            state.SkipWithError("the first frame was not the start screen's");
            return;
        }
    }
}
BENCHMARK(StartUpToStartScreenFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
