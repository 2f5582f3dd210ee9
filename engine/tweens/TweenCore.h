#pragma once
// Inner workings of tweens: the timeline every tween and sequence shares, the value tween, the
// sequence. Game code uses TweenHandle and the functions in Tweens.h.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TweenTarget.h"

namespace engine::detail {

// One tween's clock: delay, then loops of one leg each. Render(t) shows the state at t seconds after
// creation without side effects on the clock, so a sequence can place it anywhere on its own timeline.
class TweenCore {
public:
    enum class Phase { Waiting, Running, Completed, Killed };

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // --- configuration ---
    float delay = 0;
    int loops = 1;  // legs; -1 without end
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::optional<Lifetime> link;  // dies with this too
    long createdFrame = 0;
    bool inSequence = false;

    Phase GetPhase() const { return _phase; }
    bool IsActive() const { return _phase == Phase::Waiting || _phase == Phase::Running; }
    bool HasStarted() const { return _elapsed > 0 || _phase != Phase::Waiting; }

    // One leg, in seconds.
    virtual double LegDuration() const = 0;
    // Delay plus every leg; infinite when it loops without end.
    double TotalDuration() const;
    // Every target (and the link) is still there.
    virtual bool TargetsAlive() const;
    virtual bool HasTarget(const void* key) const = 0;
    // What it works on, for the log line of a failure ("tween of component Mixer on 'Level/Bowl'").
    virtual std::string Describe() const = 0;

    // Standalone: moves its own clock on, completing it at the end.
    void Advance(double dt);
    // Shows the state at t seconds after creation. Returns true when t is at or past the end.
    bool Render(double t);
    // Ends it where it stands: no completion callback, AwaitEnd is cancelled.
    void Kill();
    // Ends it as completed: the completion callback runs, AwaitEnd succeeds.
    void Complete();
    Task<> AwaitEnd();

protected:
    // The start values are taken when the first leg begins (after the delay).
    virtual void Begin() = 0;
    // Shows leg time u in [0, leg) of a leg played forwards or backwards.
    virtual void ShowLeg(double u, bool backward) = 0;
    // Shows the exact end of a leg (its "to" going forwards, its "from" going backwards).
    virtual void ShowLegEnd(bool backward) = 0;
    // A Restart loop begins again.
    virtual void OnRestart() {}
    // It has just completed or been killed.
    virtual void OnSettled(bool /*completed*/) {}
    // Extra lifetime of the link, for subclasses that check their own targets.
    bool LinkAlive() const { return !link || !link->Ended(); }

private:
    void Settle(bool completed);

    Phase _phase = Phase::Waiting;
    double _elapsed = 0;
    bool _begun = false;
    long _leg = 0;
    std::unique_ptr<TaskCompletionSource<>> _end;
};

template <class V>
class ValueTween final : public TweenCore {
public:
    using Lerp = V (*)(const V&, const V&, float);

    ValueTween(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter, V to,
               float duration, Lerp lerp)
        : _target(std::move(target)),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _to(std::move(to)),
          _duration(duration),
          _lerp(lerp) {}

    // Adjusts the end once the start is known (a rotation taking the shortest way).
    std::function<V(const V& from, const V& to)> retarget;

    double LegDuration() const override { return _duration; }
    bool TargetsAlive() const override { return LinkAlive() && !_target.GetLifetime().Ended(); }
    bool HasTarget(const void* key) const override { return key && _target.Key() == key; }
    std::string Describe() const override { return "tween of " + _target.GetLifetime().Describe(); }
    const TweenTarget& Target() const { return _target; }

protected:
    void Begin() override {
        _from = _getter();
        if (retarget) _to = retarget(_from, _to);
    }
    void ShowLeg(double u, bool backward) override {
        float f = _duration > 0 ? static_cast<float>(u / _duration) : 1.0f;
        _setter(_lerp(_from, _to, ApplyEase(ease, backward ? 1.0f - f : f)));
    }
    void ShowLegEnd(bool backward) override { _setter(backward ? _from : _to); }

private:
    TweenTarget _target;
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _from{};
    V _to;
    float _duration;
    Lerp _lerp;
};

// Tweens and callbacks placed on one timeline.
class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendCallback(std::function<void()> callback);
    void AppendInterval(double seconds);

    double LegDuration() const override { return _length; }
    bool TargetsAlive() const override;
    bool HasTarget(const void* key) const override;
    // Names the part that failed while it was being shown, when one did.
    std::string Describe() const override;

protected:
    void Begin() override {}
    void ShowLeg(double u, bool backward) override { Goto(backward ? _length - u : u); }
    void ShowLegEnd(bool backward) override { Goto(backward ? 0 : _length); }
    void OnRestart() override;
    void OnSettled(bool completed) override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        double shown = -1;  // the tween time last shown; -1 never
        bool completed = false;
    };

    void Place(double at, std::shared_ptr<TweenCore> tween);
    void Goto(double local);

    std::vector<Item> _items;  // by start time, then insertion order
    double _length = 0;
    double _lastStart = 0;
    double _playhead = -1;
    long _showing = -1;  // the item being shown; stays set when showing it threw
};

}  // namespace engine::detail
