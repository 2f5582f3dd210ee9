#include "engine/tweens/TweenRunner.h"

#include <algorithm>

#include "engine/objects/WorldSystem.h"

namespace engine {

TweenRunner& TweenRunner::Of(World& world) {
    return WorldSystem<TweenRunner>(world);
}

TweenRunner::TweenRunner(World& world) : _world(&world) {
    _hook = world.AddHook(FramePhase::Tweens, [this] { RunPhase(); });
}

TweenRunner::~TweenRunner() {
    _world->RemoveHook(_hook);
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->createdFrame = _world->GetTime().FrameCount();
    _tweens.push_back(std::move(tween));
}

size_t TweenRunner::KillTweensOf(const void* targetKey) {
    size_t killed = 0;
    // By index: a completion callback may start new tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (tween->IsActive() && !tween->inSequence && tween->HasTarget(targetKey)) {
            tween->Kill();
            ++killed;
        }
    }
    return killed;
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->inSequence;
    }));
}

void TweenRunner::RunPhase() {
    const Time& time = _world->GetTime();
    const long frame = time.FrameCount();
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];  // kept alive through its own callbacks
        if (!tween->IsActive() || tween->inSequence || tween->createdFrame == frame) continue;
        if (!tween->TargetsAlive()) {
            tween->Kill();
            continue;
        }
        tween->Advance(tween->unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
}

}  // namespace engine
