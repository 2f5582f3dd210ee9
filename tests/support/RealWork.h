#pragma once
// Waiting for work other threads do (files read, pictures drawn, saves written). The condition itself
// ends the wait; the deadline is there only so that a broken build fails instead of hanging, and it is
// long enough for a sanitizer build on a machine busy with several others. Nothing may count frames or
// milliseconds instead: how many pass before such work is done depends on the machine's load.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/objects/World.h"

namespace testsupport {

inline constexpr std::chrono::seconds kRealWorkDeadline{240};

// Calls `step` until `done` holds, resting a moment between calls; false if the deadline came first.
inline bool StepUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::steady_clock::duration deadline = kRealWorkDeadline) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return done();
        step();
        if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Frames of the world until `done` holds.
inline bool RunFramesUntil(engine::World& world, const std::function<bool()>& done) {
    return StepUntil(done, [&world] { world.RunFrames(1); });
}

}  // namespace testsupport
