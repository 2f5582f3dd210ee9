#include "engine/sdk/SdkScheduler.h"

#include <algorithm>

namespace engine::sdk {

SdkScheduler::SdkScheduler(World& world) : _world(world) {
    std::weak_ptr<bool> alive = _alive;
    _hook = world.AddHook(FramePhase::PlatformEvents, [this, alive, &world] {
        // The world copies its hooks before running them: this one may outlive its scheduler by a call.
        if (alive.expired()) return;
        Tick(world.GetTime().UnscaledDeltaTime());
    });
}

SdkScheduler::~SdkScheduler() {
    _alive.reset();
    _world.RemoveHook(_hook);
}

void SdkScheduler::After(double seconds, std::function<void()> callback) {
    _pending.push_back({_now + std::max(0.0, seconds), ++_nextSequence, std::move(callback)});
}

void SdkScheduler::Tick(float unscaledDelta) {
    _now += unscaledDelta;
    // Take what is due first: a callback may schedule more (for a later frame) or end the scheduler.
    std::vector<Pending> due;
    auto firstLater = std::stable_partition(_pending.begin(), _pending.end(),
                                            [&](const Pending& p) { return p.due > _now; });
    std::move(firstLater, _pending.end(), std::back_inserter(due));
    _pending.erase(firstLater, _pending.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    std::weak_ptr<bool> alive = _alive;
    for (auto& p : due) {
        if (alive.expired()) return;
        p.callback();
    }
}

}  // namespace engine::sdk
