/*
 * Runs a drag step in which the dragged item sends another object to its place. A press raises the
 * item in the sorting order, a drag keeps it at the pointer, and a release either moves the target
 * and completes the item or sends the item home. Init has to come first, since it stores the home
 * position and the sorting order that MouseUp puts back. Completion goes through OnItemMoved,
 * which decides who is told about it.
 */
#include "game/LevelActions/ActionTypes/DragAndMoveTargetObject.h"

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void DragAndMoveTargetObject::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    DefaultSortingOrder = MainRenderer().GetSortingOrder();
}

engine::SpriteRenderer& DragAndMoveTargetObject::MainRenderer() const {
    auto* renderer = spriteRenderer.Get();
    if (!renderer)
        throw engine::InvalidOperationException("DragAndMoveTargetObject '" + Owner().Path() +
                                                "' has no sprite renderer");
    return *renderer;
}

void DragAndMoveTargetObject::StartTip() {
    StepItem::StartTip();
    _tween.Start(Owner(), StartScale);
}

void DragAndMoveTargetObject::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(&Owner(), StartScale);
}

void DragAndMoveTargetObject::SimulateCompletion() {
    StepItem::SimulateCompletion();
    // Goes through the real press and release with the item placed on the target: the distance is
    // then zero, but CanBeStarted() still has its say.
    MouseDown();
    if (auto* spot = target.Get()) Owner().SetPosition(spot->Position());
    MouseUp();
}

void DragAndMoveTargetObject::MouseDown() {
    if (IsCompleted()) return;
    // Outside its step the item can still be picked up, silently.
    if (CanBeStarted()) PlayClip(AudioService.Get(), audioClipDown);
    MainRenderer().SetSortingOrder(HeldSortingOrder);
    InvokeDragStarted();
}

void DragAndMoveTargetObject::MouseDrag() {
    if (IsCompleted()) return;
    Owner().SetPosition(PointerPoint());
}

void DragAndMoveTargetObject::MouseUp() {
    if (!IsCompleted()) {
        if (CanBeStarted() && target && WithinSnap(Owner().Position(), target->Position(), _snapDistance)) {
            PlayClip(AudioService.Get(), audioClipUp);
            MoveTargetAndReturn();
        } else {
            _originalPosition.ReturnHome(Owner());
        }
    }
    // Stands outside the check because the item may have completed a moment ago, and its raised
    // order must be undone in that case too.
    MainRenderer().SetSortingOrder(DefaultSortingOrder);
    InvokeDragEnded();
}

void DragAndMoveTargetObject::MoveTargetAndReturn() {
    if (auto* moved = target.Get()) {
        if (changeTargetSprite)
            if (auto* renderer = moved->GetComponent<engine::SpriteRenderer>())
                renderer->SetSprite(targetSprite.Shared());
        // Without a finalPosition the target stays where it is, and the step completes all the
        // same.
        if (auto* place = finalPosition.Get()) moved->SetPosition(place->Position());
    }
    _originalPosition.ReturnHome(Owner());
    OnItemMoved();
}

void DragAndMoveTargetObject::OnItemMoved() {
    // Has to precede the report to the group, which counts members by IsCompleted(): the last of
    // three would otherwise leave it at 2 of 3.
    MarkAsCompleted();
    auto& controller = Controller();
    if (endIsVariant) {
        // A branch of the recipe: the counter jumps silently; the usual advance then announces the
        // step after the branch's end.
        controller.CurrentStepIndex = endStep;
        if (!isGroup) controller.OnStepCompleted();
    } else if (isGroup) {
        DragMultipleToTarget::ReportCompletion(Owner());
    } else {
        controller.OnStepCompleted();
    }
    if (auto* manager = multipleManager.Get()) manager->CheckMultipleActionsComplete(multipleId);
    if (swapTargetObject) SwapObjects(newObjectSwapList, objectToSwapList);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragAndMoveTargetObject, "DragAndMoveTargetObject")
