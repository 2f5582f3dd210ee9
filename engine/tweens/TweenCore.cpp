/*
 * Turns elapsed time into a position within a delay, a loop and a leg, and has the subclass show
 * it. A standalone tween is driven by Advance, which moves its clock, renders and completes it at
 * the end. A sequence renders its parts itself from its own playhead, so their clocks stay still.
 * Every ending goes through Settle, which runs at most once per tween.
 */
#include "engine/tweens/TweenCore.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine::detail {

double TweenCore::TotalDuration() const {
    // An endless loop of zero-length legs is not infinite: it counts as one leg, as Render ends it
    // at once. A delay of 0.5 and 3 legs of 2 seconds give 6.5.
    if (loops < 0 && LegDuration() > 0) return std::numeric_limits<double>::infinity();
    return delay + std::max(loops, 1) * std::max(LegDuration(), 0.0);
}

bool TweenCore::TargetsAlive() const {
    return LinkAlive();
}

void TweenCore::Advance(double dt) {
    if (!IsActive()) return;
    _phase = Phase::Running;
    _elapsed += dt;
    bool ended = Render(_elapsed);
    if (ended) Complete();  // does nothing if a callback inside killed it
}

bool TweenCore::Render(double t) {
    double r = t - delay;
    if (r < 0) {
        // During the first delay no start values have been read yet, so there is nothing to show.
        if (_begun) ShowLegEnd(true);  // back before its start: the start values
        return false;
    }
    // Never reset, so the start values read here also serve later loops and a playhead that
    // returns.
    if (!_begun) {
        _begun = true;
        Begin();
    }
    const double leg = LegDuration();
    const long legs = loops < 0 ? -1 : std::max(loops, 1);
    auto backward = [&](long index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    // The final state depends on the last leg's direction: with Yoyo, 2 loops end on leg 1,
    // backwards at the start values, and 3 loops end on leg 2, at the target.
    if (leg <= 0 || (legs > 0 && r >= static_cast<double>(legs) * leg)) {
        ShowLegEnd(backward(leg <= 0 ? 0 : legs - 1));
        return true;
    }
    // With legs of 2 seconds, r = 5 gives index 2, shown 1 second in.
    long index = static_cast<long>(std::floor(r / leg));
    if (index > _leg) {
        // Finish the leg it leaves (its end values, its end callbacks) before the next one.
        ShowLegEnd(backward(_leg));
        if (loopType == LoopType::Restart) OnRestart();
    }
    _leg = index;
    ShowLeg(r - static_cast<double>(index) * leg, backward(index));
    return false;
}

void TweenCore::Kill() {
    if (IsActive()) Settle(false);
}

void TweenCore::Complete() {
    if (IsActive()) Settle(true);
}

void TweenCore::Settle(bool completed) {
    // Set before any callback runs, so a Kill or Complete called from inside one finds the tween
    // inactive and returns.
    _phase = completed ? Phase::Completed : Phase::Killed;
    // Settled last, so tasks waiting in AwaitEnd learn of the end after the completion callback,
    // even when that threw.
    std::unique_ptr<TaskCompletionSource<>> end = std::move(_end);
    OnSettled(completed);
    if (completed && onComplete) {
        try {
            onComplete();
        } catch (const std::exception& e) {
            Log::Error("Tweens", "Exception in the completion callback of " + Describe() + ": " + e.what());
        } catch (...) {
            Log::Error("Tweens", "Unknown exception in the completion callback of " + Describe());
        }
    }
    if (!end) return;
    if (completed)
        end->TrySetResult();
    else
        end->TrySetCancelled();
}

Task<> TweenCore::AwaitEnd() {
    if (_phase == Phase::Completed) return Task<>::Completed();
    if (_phase == Phase::Killed) return Task<>::FromCancelled();
    // Created on the first wait and shared by later ones; a tween nobody awaits has none.
    if (!_end) _end = std::make_unique<TaskCompletionSource<>>();
    return _end->GetTask();
}

// --- sequences ---

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) throw ArgumentNullException("tween");
    if (HasStarted()) throw InvalidOperationException("A sequence cannot change once it runs");
    if (tween->inSequence || tween->HasStarted())
        throw InvalidOperationException("A tween can join one sequence, before it starts");
    // Includes the tween's own delay, and is measured once, here, for the sequence's length.
    double total = tween->TotalDuration();
    if (std::isinf(total))
        throw InvalidOperationException("A tween without end cannot be part of a sequence");
    tween->inSequence = true;
    // upper_bound puts a tween behind those with the same start, so the one added later is shown
    // later and wins on a shared value.
    auto after = std::upper_bound(_items.begin(), _items.end(), at,
                                  [](double time, const Item& item) { return time < item.start; });
    _items.insert(after, Item{at, std::move(tween), nullptr});
    _length = std::max(_length, at + total);
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    // Remembered for Join: after appending 1 second and then 2 seconds, a joined tween starts at
    // 1, beside the second.
    _lastStart = _length;
    Place(_length, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    Place(_lastStart, std::move(tween));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    Place(std::max(at, 0.0), std::move(tween));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    if (HasStarted()) throw InvalidOperationException("A sequence cannot change once it runs");
    // _lastStart stays as it was, so a Join after a callback still starts beside the tween or
    // interval before it.
    _items.push_back(Item{_length, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
    if (HasStarted()) throw InvalidOperationException("A sequence cannot change once it runs");
    // An interval counts as a step of its own: a Join after it starts together with the interval,
    // not at its end.
    _lastStart = _length;
    _length += std::max(seconds, 0.0);
}

bool SequenceCore::TargetsAlive() const {
    if (!LinkAlive()) return false;
    // One ended target is enough to fail the whole sequence; callbacks have no target to check.
    return std::all_of(_items.begin(), _items.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

bool SequenceCore::HasTarget(const void* key) const {
    return std::any_of(_items.begin(), _items.end(),
                       [&](const Item& item) { return item.tween && item.tween->HasTarget(key); });
}

std::string SequenceCore::Describe() const {
    std::string targets;
    for (const Item& item : _items) {
        if (!item.tween) continue;
        targets += targets.empty() ? " (" : "; ";
        targets += item.tween->Describe();
    }
    if (!targets.empty()) targets += ")";
    if (_showing >= 0 && static_cast<size_t>(_showing) < _items.size()) {
        const Item& item = _items[static_cast<size_t>(_showing)];
        if (item.tween) return item.tween->Describe() + " in a sequence";
        return "callback of a sequence" + targets;
    }
    return "sequence" + targets;
}

void SequenceCore::OnRestart() {
    // Makes the jump from the end back to the start count as moving forwards, so a callback placed
    // at 0 runs again in the next loop.
    _playhead = -1;
    for (Item& item : _items)
        item.completed = false;
}

void SequenceCore::OnSettled(bool completed) {
    // Parts that have already completed ignore the call; the rest end the same way as the
    // sequence, before its own completion callback runs.
    for (Item& item : _items) {
        if (!item.tween) continue;
        if (completed)
            item.tween->Complete();
        else
            item.tween->Kill();
    }
}

void SequenceCore::Goto(double local) {
    const bool forward = local >= _playhead;
    const double before = _playhead;
    _playhead = local;
    // Tweens the playhead went back over return to their start, the latest first, so that of several
    // tweens on one value the earliest decides.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        // Parts never shown, or already back at 0, are left alone.
        if (it->tween && it->start > local && it->shown > 0) {
            it->shown = 0;
            it->tween->Render(0);
        }
    }
    // Tweens the playhead has reached, in order: of several on one value the latest decides. Callbacks
    // run when the playhead passes them going forwards.
    for (size_t i = 0; i < _items.size() && _items[i].start <= local; ++i) {
        Item& item = _items[i];
        if (!item.tween) {
            // Strict on the old playhead, inclusive on the new: landing exactly on a callback at 1
            // runs it, and the next step, starting from 1, does not repeat it.
            if (forward && before < item.start && item.callback) {
                auto callback = item.callback;
                _showing = static_cast<long>(i);
                callback();
                _showing = -1;
                // The callback may have ended the sequence; the parts after it must then not be
                // shown.
                if (!IsActive()) return;
            }
            continue;
        }
        // Capped at the part's length, so a finished tween yields the same time on each step and
        // is skipped below instead of overwriting a value that others may have changed since.
        double t = std::min(local - item.start, item.tween->TotalDuration());
        if (t == item.shown) continue;
        item.shown = t;
        _showing = static_cast<long>(i);
        bool ended = item.tween->Render(t);
        if (ended && forward && !item.completed) {
            item.completed = true;
            item.tween->Complete();
        }
        _showing = -1;
        if (!IsActive()) return;
    }
}

}  // namespace engine::detail
