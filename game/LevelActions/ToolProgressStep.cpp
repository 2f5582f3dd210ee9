/*
 * Runs a tool step from press, drag and release. Each drag stores the progress the derived class
 * returns, and a full one ends the hold through MouseUp, so the end of the drag is announced
 * before the step completes.
 */
#include "game/LevelActions/ToolProgressStep.h"

#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions {

void ToolProgressStep::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tween.Start(*tip, StartScale);
}

void ToolProgressStep::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void ToolProgressStep::SimulateCompletion() {
    StepItem::SimulateCompletion();
    Complete();
}

void ToolProgressStep::MouseDown() {
    if (IsCompleted()) return;
    InvokeDragStarted();
    PlayClip(AudioService.Get(), _pickUpSound);
}

void ToolProgressStep::MouseDrag() {
    if (IsCompleted()) return;
    _progress.SetValue(AdvanceProgress());
    if (_progress.Value() >= 1.0f) MouseUp();
}

void ToolProgressStep::MouseUp() {
    if (IsCompleted()) return;
    InvokeDragEnded();
    if (_progress.Value() >= 1.0f)
        Complete();
    else
        PlayClip(AudioService.Get(), _dropSound);
}

void ToolProgressStep::Complete() {
    // Simulated completion arrives here with any progress, and a drag may overshoot, say to 1.04;
    // both end at exactly 1.
    _progress.SetValue(1.0f);
    PlayClip(AudioService.Get(), _completeSound);
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions
