/*
 * Moves an item under the pointer and, on release, snaps it to a free place found through its drag
 * points. Init must come first: it records the home position and resting sorting order that a
 * release puts back. A press raises the item, and the release picks between a place and home
 * before the orders are restored. A release that yields a place ends in OnItemSnapped, which uses
 * it and completes the step.
 */
#include "game/LevelActions/ActionTypes/DragToAnyTarget.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

using ActionReactions::ActionTarget;

void DragToAnyTarget::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    if (auto* main = spriteRenderer.Get()) DefaultSortingOrder = main->GetSortingOrder();
    // ChooseTarget loops over these points, so with an empty list no drop could ever succeed.
    if (_dragPoints.empty()) _dragPoints.push_back(engine::HandleOf(&Owner()));
}

void DragToAnyTarget::StartTip() {
    StepItem::StartTip();
    auto* tip = TipTarget.Get();
    if (tip && Owner().ActiveInHierarchy()) _tween.Start(*tip, StartScale);
}

void DragToAnyTarget::RemoveTip() {
    StepItem::RemoveTip();
    // StartTip starts no pulse without a tip or for an inactive item, so there may be nothing to
    // stop.
    if (_tween.IsRunning()) _tween.Stop(TipTarget.Get(), StartScale);
}

void DragToAnyTarget::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
    for (const auto& handle : _targets) {
        auto* target = handle.Get();
        if (!target || !target->IsFree()) continue;
        Owner().SetPosition(target->Owner().Position());
        break;
    }
    // The ordinary release checks still apply, so out of turn the item goes home and the step
    // stays open.
    MouseUp();
}

ActionTarget* DragToAnyTarget::GetClosestTarget(glm::vec3 position) const {
    return FindNearestTarget(position, _targets, UnboundedSearchStart,
                             [](const ActionTarget& target) { return target.IsFree(); })
        .target;
}

void DragToAnyTarget::SetMainOrder(int order) {
    if (auto* main = spriteRenderer.Get()) main->SetSortingOrder(order);
}

void DragToAnyTarget::MouseDown() {
    if (IsCompleted()) return;
    auto* main = spriteRenderer.Get();
    if (_spriteOrderPlus && main) RaiseWithOffsets(Owner(), *main);
    SetMainOrder(HeldSortingOrder);
    InvokeDragStarted();
    PlayClip(AudioService.Get(), _audioClipDown);
}

void DragToAnyTarget::MouseDrag() {
    if (IsCompleted()) return;
    Owner().SetPosition(PointerPoint());
}

// The first drag point, in list order, that is within reach of its own nearest free place.
ActionTarget* DragToAnyTarget::ChooseTarget() const {
    for (const auto& handle : _dragPoints) {
        // List order beats distance: if the first two points are both within reach of a place, the
        // first one's place is taken even when the second lies closer to its own.
        auto* point = handle.Get();
        if (!point) continue;
        ActionTarget* target = GetClosestTarget(point->Position());
        if (target && WithinSnap(point->Position(), target->Owner().Position(), _snapDistance)) return target;
    }
    return nullptr;
}

ActionTarget* DragToAnyTarget::Release() {
    if (!Controller().IsCurrentStep(*this)) {
        // A completed item stays where it was dropped after the level has moved on.
        if (!IsCompleted()) _originalPosition.ReturnHome(Owner());
        return nullptr;
    }
    if (IsCompleted()) return nullptr;
    ActionTarget* target = ChooseTarget();
    // Going home does not make the drop a failure: the target is still returned, so the step
    // completes.
    if (!target || _returnToStartPosition)
        _originalPosition.ReturnHome(Owner());
    else
        Owner().SetPosition(target->Owner().Position());  // the pivot, not the drag point, goes on it
    return target;
}

void DragToAnyTarget::MouseUp() {
    ActionTarget* target = Release();
    auto* main = spriteRenderer.Get();
    // Runs before SetMainOrder, while the main renderer has not yet been put back to its resting
    // order.
    if (_spriteOrderPlus && main) RestoreWithOffsets(Owner(), *main, DefaultSortingOrder);
    if (!target || _playDropSoundOnSuccess) PlayClip(AudioService.Get(), audioClipDrop);
    SetMainOrder(DefaultSortingOrder);
    InvokeDragEnded();
    // Comes last, so whatever completion triggers finds the item placed and the drag already
    // ended.
    if (target) OnItemSnapped(*target);
}

void DragToAnyTarget::OnItemSnapped(ActionTarget& target) {
    PlayClip(AudioService.Get(), _audioClipUp);
    target.Use();
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragToAnyTarget, "DragToAnyTarget")
