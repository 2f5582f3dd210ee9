/*
 * Keeps a world's tweens in one list and advances them from a hook in the Tweens phase. Killing a
 * tween leaves it in the list; ended tweens and those taken into a sequence are dropped at the end
 * of RunPhase, so the other methods filter them out.
 */
#include "engine/tweens/TweenRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/WorldSystem.h"

namespace engine {

TweenRunner& TweenRunner::Of(World& world) {
    return WorldSystem<TweenRunner>(world);
}

TweenRunner::TweenRunner(World& world) : _world(&world) {
    // The hook captures this, so the destructor must remove it, and the world must still exist
    // then.
    _hook = world.AddHook(FramePhase::Tweens, [this] { RunPhase(); });
}

TweenRunner::~TweenRunner() {
    _world->RemoveHook(_hook);
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    // RunPhase compares this stamp: a tween added in frame 10 is skipped in that frame and first
    // moves in frame 11.
    tween->createdFrame = _world->GetTime().FrameCount();
    _tweens.push_back(std::move(tween));
}

size_t TweenRunner::KillTweensOf(const void* targetKey) {
    size_t killed = 0;
    // By index: a completion callback may start new tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        // The copy keeps the tween alive even if an Add during the kill reallocates the list.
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

namespace {

// A null what stands for an exception not derived from std::exception.
void LogTweenFailure(const detail::TweenCore& tween, const char* what) {
    if (what)
        Log::Error("Tweens", "Exception in " + tween.Describe() + ": " + what + "; the tween is killed");
    else
        Log::Error("Tweens", "Unknown exception in " + tween.Describe() + "; the tween is killed");
}

}  // namespace

// A getter, setter or sequence callback that throws ends its own tween only: the others go on.
void TweenRunner::AdvanceGuarded(detail::TweenCore& tween, double dt) {
    try {
        tween.Advance(dt);
        return;
    } catch (const std::exception& e) {
        LogTweenFailure(tween, e.what());
    } catch (...) {
        LogTweenFailure(tween, nullptr);
    }
    // Reached only after an exception, since a normal advance has returned already.
    tween.Kill();
}

void TweenRunner::RunPhase() {
    const Time& time = _world->GetTime();
    const long frame = time.FrameCount();
    // Tweens added by callbacks land beyond this count and wait for a later frame.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];  // kept alive through its own callbacks
        if (!tween->IsActive() || tween->inSequence || tween->createdFrame == frame) continue;
        if (!tween->TargetsAlive()) {
            tween->Kill();
            continue;
        }
        AdvanceGuarded(*tween, tween->unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
    }
    // Erasing waits until the loop is over, so its indexes stay valid.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
}

}  // namespace engine
