/*
 * Lets the player carry a tool whose painter does the actual work, and completes the step when
 * that painter reports it is done. Init subscribes to the painter, a press enables it at the brush
 * point, and PutDown disables it and sends the tool home. PutDown is reached from a release or
 * from the painter's completion, whichever comes first.
 */
#include "game/LevelActions/ActionTypes/DragToDraw.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void DragToDraw::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    if (auto* main = spriteRenderer.Get()) DefaultSortingOrder = main->GetSortingOrder();
    if (auto* painter = _painter.Get())
        _painterCompleted = engine::ScopedSubscription(painter->Completed(), [this] { OnPaintCompleted(); });
}

void DragToDraw::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tipPulse.Start(*tip, StartScale);
}

void DragToDraw::RemoveTip() {
    StepItem::RemoveTip();
    _tipPulse.Stop(TipTarget.Get(), StartScale);
}

void DragToDraw::SimulateCompletion() {
    StepItem::SimulateCompletion();
    // The step is not completed here; that is left to OnPaintCompleted, which the painter's event
    // calls.
    if (auto* painter = _painter.Get()) painter->Finish();
}

void DragToDraw::MouseDown() {
    if (IsCompleted()) return;
    PickUpByList(*this, _children, AudioService.Get(), _audioClipDown);
    // Out of turn the tool can be picked up and moved, but it paints nothing.
    if (CanBeStarted())
        if (auto* painter = _painter.Get()) painter->Enable(_brushPoint);
}

void DragToDraw::MouseDrag() {
    if (IsCompleted()) return;
    Owner().SetPosition(PointerPoint() + glm::vec3(_offset, 0.0f));
}

void DragToDraw::MouseUp() {
    // OnPaintCompleted has already put the tool down, and a second PutDown would play the clip
    // again.
    if (IsCompleted()) return;
    PutDown();
}

void DragToDraw::PutDown() {
    if (auto* painter = _painter.Get()) painter->Disable();
    PutDownByList(*this, _originalPosition, _children, DefaultSortingOrder);
    PlayClip(AudioService.Get(), _audioClipUp);
}

void DragToDraw::OnPaintCompleted() {
    // Dropped first, so a further completion event cannot complete the step twice.
    _painterCompleted.Reset();
    // The tool is put down now, finger or not; the later release finds the step completed.
    PutDown();
    CompleteStep(*this, Controller(), Advance::Always);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragToDraw, "DragToDraw")
