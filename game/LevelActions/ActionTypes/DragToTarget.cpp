/*
 * Handles an item that is either dragged onto the nearest of its targets or, in click mode, simply
 * tapped. Init needs a sprite renderer and stores the sprite, sorting order and position that
 * later calls restore. MouseDown and MouseDrag move the item, MouseUp decides whether the release
 * counts, and OnItemSnapped runs the completion. Out of turn the item can still be dragged unless
 * deactivateIfInvalidStep is set, but its release sends it home.
 */
#include "game/LevelActions/ActionTypes/DragToTarget.h"

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/SmokeAnimController.h"

namespace game::LevelActions::ActionTypes {

void DragToTarget::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    _startSprite = MainRenderer().GetSprite();
    DefaultSortingOrder = MainRenderer().GetSortingOrder();
}

engine::SpriteRenderer& DragToTarget::MainRenderer() const {
    auto* renderer = spriteRenderer.Get();
    // Unlike an empty tip or smoke handle, a missing renderer is an error, and Init already raises
    // it.
    if (!renderer)
        throw engine::InvalidOperationException("DragToTarget '" + Owner().Path() +
                                                "' has no sprite renderer");
    return *renderer;
}

bool DragToTarget::IsCurrent() const {
    return Controller().IsCurrentStep(*this);
}

void DragToTarget::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tipPulse.Start(*tip, StartScale);
}

void DragToTarget::RemoveTip() {
    StepItem::RemoveTip();
    _tipPulse.Stop(TipTarget.Get(), StartScale);
}

void DragToTarget::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
    // In click mode the release never looks at the targets, so the item need not move.
    if (!isClick && !_targets.empty())
        if (auto* first = _targets.front().Get()) Owner().SetPosition(first->Position());
    MouseUp();
}

engine::Object* DragToTarget::GetClosestTarget(float& sqrMagnitudeToTarget) const {
    auto nearest = FindNearestTarget(Owner().Position(), _targets, DragToTargetSearchStart);
    // Handed back squared, so a target 3 units away gives 9; callers must not treat it as a plain
    // distance.
    sqrMagnitudeToTarget = nearest.sqrDistance;
    return nearest.target;
}

void DragToTarget::MouseDown() {
    if (IgnoresInput()) return;
    // Only on the item's own turn, because the start sprite is put back in ReleaseOnTarget, which
    // an out-of-turn release never reaches.
    if (spriteOnDrag && IsCurrent()) MainRenderer().SetSprite(spriteOnDrag.Shared());
    if (!isClick) Owner().SetPosition(PointerPoint());
    PlayClip(AudioService.Get(), audioClipDown);
    if (!isClick) RaiseWithOffsets(Owner(), MainRenderer());
    InvokeDragStarted();
}

void DragToTarget::MouseDrag() {
    if (isClick || IgnoresInput()) return;
    Owner().SetPosition(PointerPoint() + glm::vec3(offsetX, offsetY, 0.0f));
}

bool DragToTarget::ReleaseOnTarget() {
    float sqrDistance = 0;
    engine::Object* target = GetClosestTarget(sqrDistance);
    // Put back before the distance test so that a miss and a hit both lose the drag sprite; after
    // a hit OnItemSnapped may still set another.
    if (spriteOnDrag) MainRenderer().SetSprite(_startSprite);
    // Without a target the distance is just the search's start value, so the null test has to come
    // first.
    if (!target || !WithinSnap(sqrDistance, _snapDistance)) {
        _originalPosition.ReturnHome(Owner());
        return false;
    }
    // Either way the release counts as a success; this only decides where the item ends up.
    if (returnToStartPosition)
        _originalPosition.ReturnHome(Owner());
    else
        Owner().SetPosition(target->Position());
    if (changeSpriteTargetObject)
        if (auto* other = spriteRendererTargetObject.Get())
            other->SetSprite(spriteToChangeTargetObject.Shared());
    return true;
}

void DragToTarget::MouseUp() {
    if (IgnoresInput()) return;
    bool success = false;
    if (!IsCurrent())
        _originalPosition.ReturnHome(Owner());
    else if (isClick)
        success = true;  // a tap neither moves the item nor looks at the targets
    else
        success = ReleaseOnTarget();
    // Also after a success: a dropped ingredient lies among the others again, not above the table.
    RestoreWithOffsets(Owner(), MainRenderer(), DefaultSortingOrder);
    // A miss plays the drop clip regardless of the flag; a success with the flag off plays just
    // audioClipUp.
    if (!success || _playDropSoundOnSuccess) PlayClip(AudioService.Get(), audioClipDrop);
    InvokeDragEnded();
    if (success) OnItemSnapped();
}

void DragToTarget::OnItemSnapped() {
    PlayClip(AudioService.Get(), audioClipUp);
    if (changeSprite) MainRenderer().SetSprite(spriteToChange.Shared());
    CompleteStep(*this, Controller());
    // Reported after CompleteStep, once the item's own completion has been handled.
    if (InGroup()) DragMultipleToTarget::ReportCompletion(Owner());
    // Group members change the stage too: the smoke belongs to the item, not to the step.
    if (auto* puff = smoke.Get()) Controller().ChangeTier(isDelay ? delay : 0.0f, *puff);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragToTarget, "DragToTarget")
