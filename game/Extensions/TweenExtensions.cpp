/*
 * Builds two-step tween sequences that overshoot and then settle, on an object's scale or on a
 * plain float. The scale forms first stop running tweens if asked, then settle their start and
 * target scales, and link the sequence to the object. The value forms only work out the peak and
 * leave the rest to ValuePop, which has no target object and reports through onUpdate. LongPart
 * and ShortPart split the duration and must add up to 1 for a pop to last as long as asked.
 */
#include "game/Extensions/TweenExtensions.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/objects/Object.h"
#include "engine/tweens/Tweens.h"

namespace game::Extensions {
namespace {

constexpr float LongPart = 0.75f;
constexpr float ShortPart = 0.25f;

// Compares the squared length, so a scale shorter than about 0.00001 counts as zero and stands for
// "not given" in the callers.
bool IsZero(glm::vec3 scale) {
    return glm::dot(scale, scale) < 1e-10f;
}

engine::Sequence ValuePop(engine::World& world, float from, float peak, float to,
                          std::function<void(float)> onUpdate, float duration,
                          std::function<void()> onPopped) {
    const engine::TweenTarget none = engine::TweenTarget::None(world);
    engine::Sequence pop = engine::NewSequence(world);
    // onUpdate is copied here because the second tween needs it too; only that last use may move
    // it.
    pop.Append(engine::TweenValue<float>(none, from, peak, onUpdate, LongPart * duration)
                   .SetEase(engine::Ease::OutQuad));
    // Queued between the two tweens, so it runs at the peak, while the scale forms queue theirs
    // after the settle.
    if (onPopped) pop.AppendCallback(std::move(onPopped));
    pop.Append(engine::TweenValue<float>(none, peak, to, std::move(onUpdate), ShortPart * duration)
                   .SetEase(engine::Ease::InQuad));
    return pop;
}

}  // namespace

engine::Sequence TweenExtensions::DoPopUp(engine::Object& transform, float duration, float percent,
                                          std::function<void()> onPopped, glm::vec3 targetScale,
                                          bool fromZero, bool kill, bool ignoreYPercent) {
    if (kill) engine::KillTweensOf(transform);
    if (IsZero(targetScale)) targetScale = glm::vec3(1);
    // Comes after the kill, so a tween stopped there cannot write over the zero start.
    if (fromZero) transform.SetLocalScale(glm::vec3(0));
    glm::vec3 peak = targetScale * percent;
    // Keeps y from overshooting: target (1, 1, 1) at 1.1 peaks at (1.1, 1, 1.1).
    if (ignoreYPercent) peak.y = targetScale.y;
    engine::Sequence pop = engine::NewSequence(transform.GetWorld());
    pop.SetLink(transform);
    pop.Append(engine::ScaleTo(transform, peak, LongPart * duration).SetEase(engine::Ease::OutQuad))
        .Append(engine::ScaleTo(transform, targetScale, ShortPart * duration).SetEase(engine::Ease::InQuad));
    if (onPopped) pop.AppendCallback(std::move(onPopped));
    return pop;
}

engine::Sequence TweenExtensions::DoPopDown(engine::Object& transform, float duration, float percent,
                                            std::function<void()> onPopped, bool kill, float targetScale,
                                            glm::vec3 startScale) {
    if (kill) engine::KillTweensOf(transform);
    // Read after the kill, so the swell starts from the scale the stopped tweens left behind.
    if (IsZero(startScale)) startScale = transform.LocalScale();
    engine::Sequence pop = engine::NewSequence(transform.GetWorld());
    pop.SetLink(transform);
    pop.Append(engine::ScaleTo(transform, startScale * percent, ShortPart * duration)
                   .SetEase(engine::Ease::OutQuad))
        .Append(engine::ScaleTo(transform, targetScale, LongPart * duration).SetEase(engine::Ease::InQuad));
    if (onPopped) pop.AppendCallback(std::move(onPopped));
    return pop;
}

engine::Sequence TweenExtensions::DoPopUp(engine::World& world, float from, float to,
                                          std::function<void(float)> onUpdate, float duration, float percent,
                                          std::function<void()> onPopped) {
    // From 0 to 20 at 1.1 the peak is 22; with 0.3 seconds that takes 0.225, and the return to 20
    // takes 0.075.
    return ValuePop(world, from, from + std::fabs(to - from) * percent, to, std::move(onUpdate), duration,
                    std::move(onPopped));
}

engine::Sequence TweenExtensions::DoPopDown(engine::World& world, float from, float to,
                                            std::function<void(float)> onUpdate, float duration,
                                            float percent, std::function<void()> onPopped) {
    // From 20 to 0 at 1.1 the peak is -2, so onUpdate must accept values beyond the target.
    return ValuePop(world, from, from - std::fabs(from - to) * percent, to, std::move(onUpdate), duration,
                    std::move(onPopped));
}

}  // namespace game::Extensions
