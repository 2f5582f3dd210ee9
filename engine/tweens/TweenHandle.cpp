/*
 * Configures tweens through a core that all copies of a handle share: a setter passes through
 * Require, writes into the core and returns the handle, so calls chain. Sequence calls reach the
 * same core as a SequenceCore and hand it the cores of other handles. NewSequence registers the
 * core with the world's runner before returning it.
 */
#include "engine/tweens/TweenHandle.h"

#include "engine/core/Errors.h"
#include "engine/objects/World.h"
#include "engine/tweens/TweenRunner.h"

namespace engine {

detail::TweenCore& TweenHandle::Require() const {
    if (!_core) throw InvalidOperationException("Empty tween handle");
    return *_core;
}

Task<> TweenHandle::AwaitEnd() const {
    return Require().AwaitEnd();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    Require().ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A negative delay counts as none.
    Require().delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    detail::TweenCore& core = Require();
    // Any negative count becomes -1, endless; 0 is raised to 1, and 4 stays 4.
    core.loops = count < 0 ? -1 : std::max(count, 1);
    core.loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    Require().unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    Require().onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Object& object) {
    // Both overloads write the same field, so a later link replaces the earlier one.
    Require().link = Lifetime(object);
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Component& component) {
    Require().link = Lifetime(component);
    return *this;
}

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

detail::SequenceCore& Sequence::Seq() const {
    // The constructor takes nothing but a SequenceCore, which the unchecked cast relies on; an
    // empty Sequence throws in Require first.
    return static_cast<detail::SequenceCore&>(Require());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Seq().Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Seq().Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    Seq().Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Seq().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Seq().AppendCallback(std::move(callback));
    return *this;
}

Sequence NewSequence(World& world) {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenRunner::Of(world).Add(core);
    return Sequence(std::move(core));
}

size_t KillTweensOf(const Object& target) {
    return TweenRunner::Of(target.GetWorld()).KillTweensOf(&target);
}

// The address taken here is that of the Component base, as in TweenTarget, so the keys match.
size_t KillTweensOf(const Component& target) {
    return TweenRunner::Of(target.GetWorld()).KillTweensOf(&target);
}

}  // namespace engine
