// Cost of one frame with many running tweens and many pending waits.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"

namespace {

using namespace engine;

// At 60 frames a second this delay needs 60 million frames, so the wait is still pending however
// long the benchmark runs.
Task<> LongWait() {
    co_await DelayScaled(1.0e6f);
}

struct Load {
    std::unique_ptr<World> world = std::make_unique<World>();

    void AddTweens(int count) {
        for (int i = 0; i < count; ++i) {
            Object& o = world->ActiveScene().CreateObject("Item");
            // Durations run from 0.5 s to about 1.5 s for 10,000 tweens, so they do not all turn
            // round in the same frame. The endless loop keeps the number of running tweens
            // constant while frames are timed.
            ScaleTo(o, 1.2f, 0.5f + 0.0001f * static_cast<float>(i)).SetLoops(-1, LoopType::Yoyo);
        }
    }
    void AddDelays(int count) {
        TaskOwner project = TaskOwner::Project(*world);
        for (int i = 0; i < count; ++i)
            StartTask(project, LongWait());
    }
};

// Expects the load to be filled already. The fixed step makes the work of a frame independent of
// how fast the machine runs it.
void RunFrames(benchmark::State& state, Load& load) {
    load.world->RunFrames(2);  // past the frame the tweens were made in
    for (auto _ : state)
        load.world->Frame(1.0f / 60.0f);
}

void BM_Frame_10kTweens_10kDelays(benchmark::State& state) {
    Load load;
    load.AddTweens(10000);
    load.AddDelays(10000);
    RunFrames(state, load);
}
BENCHMARK(BM_Frame_10kTweens_10kDelays)->Unit(benchmark::kMicrosecond);

void BM_Frame_10kTweens(benchmark::State& state) {
    Load load;
    load.AddTweens(10000);
    RunFrames(state, load);
}
BENCHMARK(BM_Frame_10kTweens)->Unit(benchmark::kMicrosecond);

void BM_Frame_10kDelays(benchmark::State& state) {
    Load load;
    load.AddDelays(10000);
    RunFrames(state, load);
}
BENCHMARK(BM_Frame_10kDelays)->Unit(benchmark::kMicrosecond);

}  // namespace
