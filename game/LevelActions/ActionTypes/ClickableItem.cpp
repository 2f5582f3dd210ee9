#include "game/LevelActions/ActionTypes/ClickableItem.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void ClickableItem::Init() {
    StepItem::Init();
    if (auto* renderer = spriteRenderer.Get()) DefaultSortingOrder = renderer->GetSortingOrder();
}

void ClickableItem::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get(); tip && Owner().ActiveInHierarchy()) _tween.Start(*tip, StartScale);
}

void ClickableItem::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void ClickableItem::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
}

void ClickableItem::MouseDown() {
    if (!Controller().IsCurrentStep(*this)) return;
    // A finished tap stays finished: a second one would raise Completed again, and every listener (the
    // group count, the progress bar, the stage change) would run twice.
    if (IsCompleted()) return;
    PlayClip(AudioService.Get(), _audioClipDown);
    InvokeDragStarted();
    InvokeDragEnded();
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::ClickableItem, "ClickableItem")
