/*
 * Spreads each enable, disable and finish call over a list of painters and folds their progress
 * into one percentage. Two paths run side by side: OnUpdate watches the mean and decides when to
 * finish, while the subscriptions taken in OnCreate count the parts that report back and decide
 * when Completed goes out.
 */
#include "game/Painting/MultiPainter.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace game::Painting {

void MultiPainter::OnCreate() {
    for (const auto& handle : _painters) {
        Painter* painter = handle.Get();
        if (!painter) continue;
        _subscriptions.emplace_back(painter->Completed(), [this] { OnPainterCompleted(); });
        painter->DisablePlaySoundSelf();
    }
}

void MultiPainter::OnDestroy() {
    _subscriptions.clear();
}

void MultiPainter::Enable(engine::Handle<engine::Object> brushPoint) {
    _enabled = true;
    for (const auto& painter : _painters)
        if (auto* p = painter.Get()) p->Enable(brushPoint);
}

void MultiPainter::Disable() {
    BasePainter::Disable();
    _enabled = false;
    for (const auto& painter : _painters)
        if (auto* p = painter.Get()) p->Disable();
    StopSounds();
}

void MultiPainter::OnUpdate() {
    // Without parts there is no mean, and so no threshold to reach.
    if (!_enabled || _isFinished || _painters.empty()) return;
    float sum = 0;
    for (const auto& painter : _painters)
        if (auto* p = painter.Get()) sum += p->CompletedPercent();
    // A handle that resolves to nothing adds 0 yet still counts in the divisor: parts at 100 and
    // 80 plus one empty handle give 60, not 90.
    _completedPercent = sum / static_cast<float>(_painters.size());
    if (_completedPercent > _previousPercent) {
        _previousPercent = _completedPercent;
        TryPlayPaintSound();
    }
    // The clamp keeps the threshold reachable: a field value of 120 acts as 100.
    if (_completedPercent >= std::clamp(_percentToComplete, 0.0f, 100.0f)) Finish();
}

void MultiPainter::Finish() {
    _isFinished = true;
    // Parts already finished are skipped because Painter::Finish invokes completion on each call,
    // which would count them twice.
    for (const auto& painter : _painters)
        if (auto* p = painter.Get(); p && !p->IsFinished()) p->Finish();
}

void MultiPainter::OnPainterCompleted() {
    ++_finishedPaintersCount;
    if (_finishedPaintersCount == static_cast<int>(_painters.size())) InvokeCompleted();
}

}  // namespace game::Painting

ENGINE_REGISTER_COMPONENT(game::Painting::MultiPainter, "MultiPainter")
