// Getting a level on screen. Headless: from start-up to the first frame of Level1, over a data folder
// that a first run has filled (the target is under 0.25 s). The floors: the largest picture of the
// game drawn from its SVG alone, and the same pixels read raw from a file.
// In a window (skipped without a display): the longest frame from the start, through the start
// screen, until Level1 runs (the target: none above 33 ms), and the CPU an idle level costs a frame.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/render/ImageFile.h"
#include "engine/scene/Content.h"
#include "support/GameRun.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void StartUpToFirstLevelFrame(benchmark::State& state) {
    benchsupport::ScratchFolder data;
    {
        benchsupport::GameRun warm("Level1", {false, data.Path()});  // fills the data folder
        if (!warm.Started() || !warm.WaitForScene("Level1")) {
            state.SkipWithError("the level did not start");
            return;
        }
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        benchsupport::GameRun run("Level1", {false, data.Path()});
        run.WaitForScene("Level1");
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    state.counters["target_s"] = 0.25;
}
BENCHMARK(StartUpToFirstLevelFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

const std::string kLargest = std::string(COOKING_DEFAULT_CONTENT_DIR) + "/sprites/ui/start_background.svg";

void LargestPictureDrawn(benchmark::State& state) {
    for (auto _ : state) {
        engine::Image image = engine::LoadImageFile(kLargest);
        benchmark::DoNotOptimize(image.pixels.data());
        state.counters["pixels"] = static_cast<double>(image.pixels.size());
    }
}
BENCHMARK(LargestPictureDrawn)->Iterations(3)->Unit(benchmark::kMillisecond);

void LargestPictureReadRaw(benchmark::State& state) {
    benchsupport::ScratchFolder folder;
    const engine::Image image = engine::LoadImageFile(kLargest);
    const auto file = folder.Path() / "pixels";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.pixels.data()),
               static_cast<std::streamsize>(image.pixels.size() * 4));
    for (auto _ : state) {
        engine::Image copy(image.width, image.height);
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(copy.pixels.data()),
                  static_cast<std::streamsize>(copy.pixels.size() * 4));
        benchmark::DoNotOptimize(copy.pixels.data());
    }
}
BENCHMARK(LargestPictureReadRaw)->Unit(benchmark::kMillisecond);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void WindowLevelLoadLongestFrame(benchmark::State& state) {
    for (auto _ : state) {
        // As a player starts the game: the start screen, then the level it opens.
        benchsupport::GameRun run("", {true, {}});
        if (!run.Started()) {
            state.SkipWithError("no window here");
            return;
        }
        double longest = 0;
        int after = 0;
        for (int frame = 0; frame < 1200 && after < 10; ++frame) {
            const auto start = Clock::now();
            run.App().Frame();
            longest = std::max(longest, Seconds(Clock::now() - start));
            if (run.World().ActiveScene().Name() == "Level1") ++after;
        }
        if (after == 0) state.SkipWithError("the level did not start");
        state.counters["longest_frame_ms"] = longest * 1000.0;
    }
    state.counters["target_ms"] = 33;
}
BENCHMARK(WindowLevelLoadLongestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void WindowIdleLevelCpu(benchmark::State& state) {
    benchsupport::GameRun run("Level1", {true, {}});
    if (!run.Started() || !run.WaitForScene("Level1")) {
        state.SkipWithError("no window here");
        return;
    }
    run.Frames(600);  // the level's opening is over
    const double cpu = CpuSeconds();
    int frames = 0;
    for (auto _ : state) {
        run.App().Frame();
        ++frames;
    }
    state.counters["cpu_ms_per_frame"] = (CpuSeconds() - cpu) * 1000.0 / std::max(1, frames);
}
BENCHMARK(WindowIdleLevelCpu)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
