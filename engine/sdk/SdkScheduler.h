#pragma once
// The clock of a stand-in SDK: callbacks due after some seconds of unscaled frame time, run at the
// start of a frame like the notifications of a real SDK. A pause of the game (time scale 0) does not
// stop an outside SDK, so this clock ignores the time scale. Callbacks die with the scheduler.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/World.h"

namespace engine::sdk {

class SdkScheduler {
public:
    explicit SdkScheduler(World& world);
    ~SdkScheduler();
    SdkScheduler(const SdkScheduler&) = delete;
    SdkScheduler& operator=(const SdkScheduler&) = delete;

    // Runs the callback in the first frame that starts at least `seconds` from now (never inside this
    // call; 0 means the next frame).
    void After(double seconds, std::function<void()> callback);
    // Unscaled seconds counted by this scheduler's frames.
    double Now() const { return _now; }
    size_t PendingCount() const { return _pending.size(); }

private:
    void Tick(float unscaledDelta);

    struct Pending {
        double due;
        uint64_t sequence;
        std::function<void()> callback;
    };

    World& _world;
    World::HookId _hook;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    double _now = 0;
    uint64_t _nextSequence = 0;
    std::vector<Pending> _pending;
};

}  // namespace engine::sdk
