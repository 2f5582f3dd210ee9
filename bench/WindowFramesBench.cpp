// What a window frame costs the game above its floor, each measured against the floor in the same run
// (skipped without a display; see docs/performance.md for running them under Xvfb):
// - while a level's solution plays, the main thread's CPU per drawn frame against the same frames
//   replayed through the same renderer (the target: within 1.2x);
// - an idle level (no input) against the same level drawn whole every frame (as after its window was
//   exposed), the CPU of the whole process, the renderer's threads too (the target: under 10%).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <numeric>

#include "engine/render/RenderSystem.h"
#include "support/FrameRecorder.h"
#include "support/GameRun.h"

namespace {

double Sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void WindowSolutionFrameCpu(benchmark::State& state, const char* level) {
    for (auto _ : state) {
        auto backend = benchsupport::RecordingBackend::Open();
        if (!backend) {
            state.SkipWithError("no window here");
            return;
        }
        benchsupport::GameRun run(
            level, benchsupport::GameRunOptions().Through(backend).Playing(benchsupport::SolutionOf(level)));
        if (!run.Started() || !run.WaitForScene(level)) {
            state.SkipWithError("the level did not start");
            return;
        }
        engine::RenderSystem& render = run.World().ProjectContainer().Resolve<engine::RenderSystem>();
        // From the level's first frame until the solution has finished it and the next level takes over.
        backend->SetRecording(true);
        double gameCpu = 0;
        int frames = 0, drawn = 0;
        for (; frames < 60 * 120 && run.ActiveScene() == level; ++frames) {
            const double cpu = benchsupport::ThreadCpuSeconds();
            run.App().Frame();
            gameCpu += benchsupport::ThreadCpuSeconds() - cpu;
            drawn += render.DrewLastFrame();
            backend->EndFrame();
        }
        backend->SetRecording(false);
        gameCpu -= backend->RecordingCpuSeconds();
        if (run.ActiveScene() == level) state.SkipWithError("the solution did not finish the level");
        const benchsupport::RecordingBackend::Replayed floor = backend->Replay();
        const double perDrawn = gameCpu / std::max(1, drawn),
                     floorPerDrawn = Sum(floor.cpuSeconds) / std::max(1, drawn);
        state.counters["frames"] = frames;
        state.counters["drawn_frames"] = drawn;
        state.counters["game_ms_per_drawn_frame"] = perDrawn * 1000.0;
        state.counters["floor_ms_per_drawn_frame"] = floorPerDrawn * 1000.0;
        state.counters["ratio"] = perDrawn / std::max(floorPerDrawn, 1e-9);
        state.counters["backend_ms_per_drawn_frame"] =
            backend->BackendCpuSeconds() * 1000.0 / std::max(1, drawn);
        state.counters["uploads"] = static_cast<double>(backend->UploadsRecorded());
    }
    state.counters["target_ratio"] = 1.2;
}
// Three games, each followed by its replay: the medians of the three.
BENCHMARK_CAPTURE(WindowSolutionFrameCpu, Level1, "Level1")
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowSolutionFrameCpu, Level2, "Level2")
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowSolutionFrameCpu, Level3, "Level3")
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);

// As the system says when the window's picture was lost: the next frame is drawn whole.
void ExposeWindow(benchsupport::GameRun& run) {
    auto* backend = dynamic_cast<engine::SdlBackend*>(&run.App().GetBackend());
    if (!backend) return;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(backend->Window());
    SDL_PushEvent(&exposed);
}

void WindowIdleAgainstRedraw(benchmark::State& state, const char* level) {
    for (auto _ : state) {
        benchsupport::GameRun run(level, benchsupport::GameRunOptions::Windowed());
        if (!run.Started() || !run.WaitForScene(level)) {
            state.SkipWithError("no window here");
            return;
        }
        engine::RenderSystem& render = run.World().ProjectContainer().Resolve<engine::RenderSystem>();
        run.Frames(600);  // the level's opening is over
        // Idle and redrawn in turn, so that both see the same load on the machine.
        constexpr int kRounds = 4, kFrames = 120;
        double idleCpu = 0, redrawCpu = 0;
        int idleDrawn = 0;
        for (int round = 0; round < kRounds; ++round) {
            double cpu = ProcessCpuSeconds();
            for (int i = 0; i < kFrames; ++i) {
                run.App().Frame();
                idleDrawn += render.DrewLastFrame();
            }
            idleCpu += ProcessCpuSeconds() - cpu;
            cpu = ProcessCpuSeconds();
            for (int i = 0; i < kFrames; ++i) {
                ExposeWindow(run);  // the picture shown is lost: drawn whole again
                run.App().Frame();
            }
            redrawCpu += ProcessCpuSeconds() - cpu;
        }
        constexpr double kAll = kRounds * kFrames;
        state.counters["idle_ms_per_frame"] = idleCpu * 1000.0 / kAll;
        state.counters["redraw_ms_per_frame"] = redrawCpu * 1000.0 / kAll;
        state.counters["idle_drawn_share"] = idleDrawn / kAll;
        state.counters["ratio"] = idleCpu / std::max(redrawCpu, 1e-9);
    }
    state.counters["target_ratio"] = 0.1;
}
BENCHMARK_CAPTURE(WindowIdleAgainstRedraw, Level1, "Level1")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowIdleAgainstRedraw, Level2, "Level2")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowIdleAgainstRedraw, Level3, "Level3")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
