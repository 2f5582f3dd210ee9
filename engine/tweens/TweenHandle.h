#pragma once
// A handle to a running tween or sequence. Dropping the handle does not stop the tween; copies refer to
// the same tween. Settings may be changed until the tween's first frame (and most while it runs).
//
//   TweenHandle pulse = ScaleTo(target, start * 1.22f, 1.0f).SetLoops(-1, LoopType::Yoyo);
//   pulse.Kill();                 // stops where it stands; no completion callback
//   co_await MoveTo(item, point, 0.2f).SetEase(Ease::OutQuad).AwaitEnd();
#include <functional>
#include <memory>

#include "engine/tweens/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return _core != nullptr; }
    // Waiting for its delay or running; false once completed or killed (also for an empty handle).
    bool IsActive() const { return _core && _core->IsActive(); }
    bool IsCompleted() const { return _core && _core->GetPhase() == detail::TweenCore::Phase::Completed; }
    // Stops it where it stands: values stay as they are, the completion callback does not run and
    // AwaitEnd is cancelled. Does nothing on an ended tween.
    void Kill() {
        if (_core) _core->Kill();
    }
    // A task that succeeds when the tween completes and is cancelled when it is killed (also when its
    // target is destroyed). The awaiting task resumes in the next task phase. Await it through
    // CatchCancel to go on either way.
    Task<> AwaitEnd() const;

    // Defaults: OutQuad, no delay, one loop, scaled time.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count legs (-1: without end); Yoyo plays every other leg backwards.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Counts real time: runs while the time scale is 0.
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Also dies with this object or component (for tweens on plain values that belong to one).
    TweenHandle& SetLink(const Object& object);
    TweenHandle& SetLink(const Component& component);

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    detail::TweenCore& Require() const;

    std::shared_ptr<detail::TweenCore> _core;
};

// Tweens, intervals and callbacks on one timeline, played as one tween (with its own delay, loops and
// time). Build it before its first frame; the tweens put in it stop running on their own.
//
//   Sequence pop = NewSequence(world);
//   pop.Append(ScaleTo(item, peak, 0.225f).SetEase(Ease::OutQuad))
//      .Append(ScaleTo(item, target, 0.075f).SetEase(Ease::InQuad))
//      .AppendCallback(onPopped);
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last appended tween.
    Sequence& Join(const TweenHandle& tween);
    // At a given time from the sequence's start.
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    detail::SequenceCore& Seq() const;
};

// A new, empty sequence of this world. Link it to an object (SetLink) when it belongs to one.
Sequence NewSequence(World& world);

// Kills (where they stand) every tween and sequence working on the target. Returns how many.
size_t KillTweensOf(const Object& target);
size_t KillTweensOf(const Component& target);

}  // namespace engine
