/*
 * Draws a segment either at once or with a tween. In the animated form the icon waits for the fill
 * to end, and it is left untouched while the segment is incomplete.
 */
#include "game/LevelProgress/FillWithIcon.h"

#include "engine/tweens/ValueTweens.h"
#include "game/Extensions/FloatExtensions.h"

namespace game::LevelProgress {
namespace {

using Extensions::FloatExtensions;

engine::TweenHandle FillTo(engine::ui::Image& image, float amount) {
    return engine::TweenValue<float>(
        image, [&image] { return image.FillAmount(); }, [&image](float a) { image.SetFillAmount(a); }, amount,
        FillWithIcon::RenderSeconds);
}

}  // namespace

void FillWithIcon::Init(float progress) const {
    if (auto* fill = _fill.Get()) fill->SetFillAmount(progress);
    // The icon has no partial state: a progress of 0.5 gives 0, and a value within rounding error
    // of 1 gives 1.
    const float icon = FloatExtensions::ApproximatelyEqual(progress, 1.0f) ? 1.0f : 0.0f;
    for (const auto& part : _iconParts)
        if (auto* image = part.Get()) image->SetFillAmount(icon);
}

engine::Task<> FillWithIcon::RenderProgress(float progress) const {
    // Copies: the record may be gone (its bar destroyed) while the tween runs.
    auto fill = _fill;
    auto iconParts = _iconParts;
    if (auto* image = fill.Get()) co_await FillTo(*image, progress).AwaitEnd();
    if (!FloatExtensions::ApproximatelyEqual(progress, 1.0f)) co_return;
    // These tweens are not awaited, so the parts fill side by side and the task ends without
    // waiting for them.
    for (const auto& part : iconParts)
        if (auto* image = part.Get()) FillTo(*image, 1.0f);
}

}  // namespace game::LevelProgress
