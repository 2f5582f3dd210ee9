// Memory. The peak resident size of the game in a window through its first three levels, beside the
// floor: a minimal SDL2 program (a window, a renderer, cleared and presented). And the heap over 100
// level loads, which must stay flat: a level's pictures go with the last scene that shows them.
// Peaks are the process's high-water mark, reset at the start of the benchmark, so run each alone
// (--benchmark_filter=NAME) for figures that do not carry an earlier benchmark's memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Content.h"
#include "support/GameRun.h"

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
        benchsupport::GameRun run("Level1", {true, {}});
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
        SDL_Texture* picture = nullptr;
        if (withPicture) {
            constexpr int kSide = 64;
            const std::vector<uint32_t> pixels(kSide * kSide, 0x80c08040u);
            picture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
            if (picture) {
                SDL_UpdateTexture(picture, nullptr, pixels.data(), kSide * 4);
                SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
            }
        }
        for (int frame = 0; frame < 60; ++frame) {
            SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
            SDL_RenderClear(renderer);
            if (picture) {
                const SDL_Color white{255, 255, 255, 255};
                const SDL_Vertex corners[3] = {
                    {{10, 10}, white, {0, 0}}, {{600, 10}, white, {1, 0}}, {{10, 600}, white, {0, 1}}};
                SDL_RenderGeometry(renderer, picture, corners, 3, nullptr, 0);
            }
            SDL_RenderPresent(renderer);
        }
        state.counters["peak_mib"] = StatusMiB("VmHWM");
        if (picture) SDL_DestroyTexture(picture);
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
        benchsupport::GameRun run("Level1", {window, {}});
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
