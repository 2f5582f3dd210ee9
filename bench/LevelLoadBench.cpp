// Getting a level on screen. Headless: from start-up to the first frame of Level1, over a data folder
// that a first run has filled, the game's process against a minimal SDL2 program's, run side by side
// (the target: within 5x); and the same start inside this process. The floors of picture reading:
// the largest picture of the game drawn from its SVG alone, and the same pixels read raw from a file.
// In a window (skipped without a display): the longest frame from the start, through the start
// screen, until Level1 runs, against the longest of the same frames replayed through the same
// renderer (the target: within 1.2x), and the CPU an idle level costs a frame.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/render/ImageFile.h"
#include "engine/scene/Content.h"
#include "support/FrameRecorder.h"
#include "support/GameRun.h"
#include "support/Processes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void StartUpToFirstLevelFrame(benchmark::State& state) {
    benchsupport::ScratchFolder data;
    {
        benchsupport::GameRun warm(
            "Level1", benchsupport::GameRunOptions().Over(data.Path()));  // fills the data folder
        if (!warm.Started() || !warm.WaitForScene("Level1")) {
            state.SkipWithError("the level did not start");
            return;
        }
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        benchsupport::GameRun run("Level1", benchsupport::GameRunOptions().Over(data.Path()));
        run.WaitForScene("Level1");
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    state.counters["target_s"] = 0.25;
}
BENCHMARK(StartUpToFirstLevelFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The game's own program, started as a player starts it on a level (headless, the data folder warm),
// until its first frame of the level is done, against a minimal SDL2 program that opens a window with
// a renderer and shows one frame; the two in turn, so both see the same load on the machine.
void StartUpAgainstMinimalProgram(benchmark::State& state) {
    benchsupport::ScratchFolder data;
    const std::vector<std::string> game{COOKING_GAME_PROGRAM, "--headless", "--data-dir",
                                        data.Path().string(), "--scene",    "Level1",
                                        "--frames",           "1"};
    const std::vector<std::string> floor{COOKING_MINIMAL_SDL_PROGRAM, "--frames", "1"};
    const std::vector<std::string> headless{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    if (benchsupport::RunProcess(game, headless).exitCode != 0) {  // fills the data folder
        state.SkipWithError("the game did not start");
        return;
    }
    std::vector<double> gameSeconds, floorSeconds, ratios;
    for (auto _ : state) {
        const benchsupport::ProcessRun played = benchsupport::RunProcess(game, headless);
        const benchsupport::ProcessRun minimal = benchsupport::RunProcess(floor, headless);
        if (played.exitCode != 0 || minimal.exitCode != 0) {
            state.SkipWithError("a program failed");
            return;
        }
        state.SetIterationTime(played.seconds);
        gameSeconds.push_back(played.seconds);
        floorSeconds.push_back(minimal.seconds);
        ratios.push_back(played.seconds / minimal.seconds);
    }
    const double game_ms = benchsupport::Median(gameSeconds) * 1000.0;
    const double floor_ms = benchsupport::Median(floorSeconds) * 1000.0;
    state.counters["game_ms"] = game_ms;
    state.counters["floor_ms"] = floor_ms;
    state.counters["ratio"] = game_ms / floor_ms;  // of the medians
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["target_ratio"] = 5;
}
BENCHMARK(StartUpAgainstMinimalProgram)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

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
        auto backend = benchsupport::RecordingBackend::Open();
        if (!backend) {
            state.SkipWithError("no window here");
            return;
        }
        // As a player starts the game: the start screen, then the level it opens.
        backend->SetRecording(true);
        benchsupport::GameRun run("", benchsupport::GameRunOptions().Through(backend));
        if (!run.Started()) {
            state.SkipWithError("the game did not start");
            return;
        }
        // The first frame recorded holds what start-up drew before the loop (the renderer's warm-up).
        backend->EndFrame();
        double longest = 0;
        int after = 0, longestFrame = 0;
        for (int frame = 0; frame < 1200 && after < 10; ++frame) {
            const auto start = Clock::now();
            run.App().Frame();
            // The frame's own work: not the wait for it to be due, which holds the game at 60 Hz.
            const double took = Seconds(Clock::now() - start) - backend->CurrentFrame().waitSeconds;
            if (took > longest) {
                longest = took;
                longestFrame = frame + 1;  // its place among the recorded frames
            }
            backend->EndFrame();
            if (run.ActiveScene() == "Level1") ++after;
        }
        backend->SetRecording(false);
        if (after == 0) state.SkipWithError("the level did not start");
        const auto floor = backend->Replay();
        const double floorLongest = *std::max_element(floor.wallSeconds.begin() + 1, floor.wallSeconds.end());
        state.counters["longest_frame_ms"] = longest * 1000.0;
        state.counters["floor_longest_frame_ms"] = floorLongest * 1000.0;
        state.counters["ratio"] = longest / floorLongest;
        state.counters["frames"] = static_cast<double>(floor.wallSeconds.size() - 1);
        // Where the longest frame's time went: the renderer's calls, the rest of the game.
        state.counters["longest_frame_index"] = longestFrame;
        state.counters["longest_frame_backend_ms"] = backend->Frames()[longestFrame].backendSeconds * 1000.0;
    }
    state.counters["target_ratio"] = 1.2;
}
// Five starts, each followed by its replay: the medians of the five.
BENCHMARK(WindowLevelLoadLongestFrame)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void WindowIdleLevelCpu(benchmark::State& state) {
    benchsupport::GameRun run("Level1", benchsupport::GameRunOptions::Windowed());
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
