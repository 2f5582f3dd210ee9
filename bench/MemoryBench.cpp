// Memory. The peak resident size of the game in a window through its first three levels, against
// the floor: a minimal SDL2 program (a window, a renderer, a picture drawn and presented), each in a
// process of its own, side by side (the target: within 1.5x). The same inside this process beside an
// in-process floor. And the heap over 100 level loads, which must stay flat: a level's pictures go
// with the last scene that shows them. In-process peaks are the process's high-water mark, reset at
// the start of the benchmark, so run each alone (--benchmark_filter=NAME) for figures that do not
// carry an earlier benchmark's memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Content.h"
#include "floors/MinimalFrames.h"
#include "support/GameRun.h"
#include "support/Processes.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A field of /proc/self/status in MiB ("VmHWM", "VmRSS"); 0 when it cannot be read.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// Starts the high-water mark again from what is resident now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double HeapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMiB;
}

void LoadAndWait(benchsupport::GameRun& run, const std::string& scene) {
    run.World().ProjectContainer().Resolve<engine::Content>().LoadScene(scene);
    run.Frames(2);  // the load is taken up in the next frame (a window waits for its pictures)
    run.WaitForScene(scene);
    run.Frames(60);  // the level's first second: its opening draws what it shows
}

const char* const kLevels[] = {"Level1", "Level2", "Level3"};

void WindowPeakThroughThreeLevels(benchmark::State& state) {
    for (auto _ : state) {
        const double before = StatusMiB("VmRSS");
        ResetPeak();
        benchsupport::GameRun run("Level1", benchsupport::GameRunOptions::Windowed());
        if (!run.Started() || !run.WaitForScene("Level1")) {
            state.SkipWithError("no window here");
            return;
        }
        run.Frames(60);
        for (const char* level : kLevels)
            LoadAndWait(run, level);
        state.counters["peak_mib"] = StatusMiB("VmHWM");
        state.counters["resident_before_mib"] = before;
    }
}
BENCHMARK(WindowPeakThroughThreeLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game alone in its process, as WindowPeakThroughThreeLevels plays it: `--child=three-levels
// DATA_FOLDER`. Exits 0 when all three levels ran.
[[maybe_unused]] const bool threeLevelsRole =
    benchsupport::RegisterChildRole("three-levels", [](const std::vector<std::string>& args) {
        if (args.size() != 1) return 2;
        benchsupport::GameRun run("Level1", benchsupport::GameRunOptions::Windowed().Over(args[0]));
        if (!run.Started() || !run.WaitForScene("Level1")) return 1;
        run.Frames(60);
        for (const char* level : kLevels) {
            LoadAndWait(run, level);
            if (run.ActiveScene() != level) return 1;
        }
        benchsupport::ReportPeak();
        return 0;
    });

void WindowPeakAgainstMinimalProgram(benchmark::State& state, bool warm) {
    benchsupport::ScratchFolder data;
    const std::vector<std::string> game{benchsupport::ThisProgram(), "--child=three-levels",
                                        data.Path().string()};
    // The floor clears and shows its window; the second one draws a small picture too, which makes a
    // software renderer build its textured drawing code.
    const std::vector<std::string> cleared{COOKING_MINIMAL_SDL_PROGRAM, "--frames", "60", "--report-peak"};
    std::vector<std::string> withPicture = cleared;
    withPicture.push_back("--picture");
    if (warm && benchsupport::RunProcess(game).exitCode != 0) {  // the pictures drawn into the cache
        state.SkipWithError("no window here");
        return;
    }
    for (auto _ : state) {
        if (!warm) std::filesystem::remove_all(data.Path() / "picture-cache");
        const benchsupport::ProcessRun played = benchsupport::RunProcess(game);
        const benchsupport::ProcessRun floor = benchsupport::RunProcess(cleared);
        const benchsupport::ProcessRun drawing = benchsupport::RunProcess(withPicture);
        if (played.exitCode != 0 || floor.peakMiB <= 0 || drawing.peakMiB <= 0) {
            state.SkipWithError("no window here");
            return;
        }
        state.counters["peak_mib"] = played.peakMiB;
        state.counters["floor_peak_mib"] = floor.peakMiB;
        state.counters["floor_with_picture_peak_mib"] = drawing.peakMiB;
        state.counters["ratio"] = played.peakMiB / floor.peakMiB;
        state.counters["ratio_to_floor_with_picture"] = played.peakMiB / drawing.peakMiB;
    }
    state.counters["target_ratio"] = 1.5;
}
BENCHMARK_CAPTURE(WindowPeakAgainstMinimalProgram, FirstRun, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowPeakAgainstMinimalProgram, WarmCache, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The floor: what SDL2 and the graphics driver take for a window that is drawn. With a picture, one
// small texture is drawn too, as every frame of the game does: a software renderer builds its textured
// drawing code on the first such draw, which a cleared window never needs.
void WindowMinimalSdlProgram(benchmark::State& state, bool withPicture) {
    for (auto _ : state) {
        ResetPeak();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("no window here");
            return;
        }
        SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              1280, 720, SDL_WINDOW_SHOWN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer) {
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            state.SkipWithError("no window here");
            return;
        }
        floors::ShowMinimalFrames(renderer, 60, withPicture);
        state.counters["peak_mib"] = StatusMiB("VmHWM");
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK_CAPTURE(WindowMinimalSdlProgram, Cleared, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowMinimalSdlProgram, WithAPicture, true)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heap after the 10th and the 100th level load (the three levels in turn); the target is no growth.
void HundredLevelLoads(benchmark::State& state, bool window) {
    for (auto _ : state) {
        benchsupport::GameRun run("Level1", benchsupport::GameRunOptions::Windowed(window));
        if (!run.Started() || !run.WaitForScene("Level1")) {
            state.SkipWithError(window ? "no window here" : "the level did not start");
            return;
        }
        double afterTen = 0;
        for (int load = 1; load <= 100; ++load) {
            LoadAndWait(run, kLevels[load % 3]);
            if (load == 10) afterTen = HeapInUseMiB();
        }
        const double afterHundred = HeapInUseMiB();
        state.counters["heap_after_10_mib"] = afterTen;
        state.counters["heap_after_100_mib"] = afterHundred;
        state.counters["growth_mib"] = afterHundred - afterTen;
        state.counters["resident_mib"] = StatusMiB("VmRSS");
    }
    state.counters["target_growth_mib"] = 0;
}
BENCHMARK_CAPTURE(HundredLevelLoads, Headless, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HundredLevelLoads, Window, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
