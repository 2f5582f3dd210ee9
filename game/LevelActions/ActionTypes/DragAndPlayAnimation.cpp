/*
 * Runs an ingredient step from press to completion. A press raises the item and begins the drag,
 * dragging moves it with the pointer, and the release either sends it home or starts
 * PlayAnimationAndReturn. That task dresses the scene, waits for the animation, restores what its
 * flags ask for and then completes the step. While it is suspended, _sequenceRunning keeps the
 * input handlers from starting anything else.
 */
#include "game/LevelActions/ActionTypes/DragAndPlayAnimation.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Waits.h"
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void DragAndPlayAnimation::Init() {
    StepItem::Init();
    // The home position has to be taken before anything moves the item, because both a failed drop
    // and the two return flags bring it back here.
    _originalPosition.Take(Owner());
    _ingredientSpriteRenderer = engine::HandleOf(Owner().GetComponent<engine::SpriteRenderer>());
    DefaultSortingOrder = MainRenderer().GetSortingOrder();
}

engine::SpriteRenderer& DragAndPlayAnimation::MainRenderer() const {
    auto* renderer = spriteRenderer.Get();
    if (!renderer)
        throw engine::InvalidOperationException("DragAndPlayAnimation '" + Owner().Path() +
                                                "' has no sprite renderer");
    return *renderer;
}

void DragAndPlayAnimation::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tween.Start(*tip, StartScale);
}

void DragAndPlayAnimation::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void DragAndPlayAnimation::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
    // Adding the offset cancels the subtraction in MouseUp, so the finger point falls exactly on
    // the target and the snap test measures zero distance.
    if (auto* spot = target.Get()) Owner().SetPosition(spot->Position() + glm::vec3(offsetX, offsetY, 0.0f));
    MouseUp();
}

void DragAndPlayAnimation::MouseDown() {
    // A press while the animation plays begins no drag, so the release that follows it ends none.
    _pressIgnored = _sequenceRunning;
    if (Busy()) return;
    PlayClip(AudioService.Get(), audioClipDown);
    RaiseInHierarchyOrder(Owner(), MainRenderer());
    InvokeDragStarted();
}

void DragAndPlayAnimation::MouseDrag() {
    if (Busy() || isClick) return;
    Owner().SetPosition(PointerPoint() + glm::vec3(offsetX, offsetY, 0.0f));
}

void DragAndPlayAnimation::MouseUp() {
    // The flag dates from the press, not from now: a press made during the animation may be let go
    // after it has ended, when _sequenceRunning is already false. Reading and clearing it together
    // drops just that one release.
    if (std::exchange(_pressIgnored, false)) return;
    bool start = false;
    if (!Busy()) {
        bool startable = CanBeStarted();
        // The item hangs off the finger by the offset: the snap test uses the finger.
        glm::vec3 fingerPoint = Owner().Position() - glm::vec3(offsetX, offsetY, 0.0f);
        // A tap needs neither a target nor a distance check, only a step that can be started.
        if (startable && isClick) {
            PlayClip(AudioService.Get(), audioClipUp);
            start = true;
        } else if (startable && target && WithinSnap(fingerPoint, target->Position(), _snapDistance)) {
            PlayClip(AudioService.Get(), audioClipUp);
            Owner().SetPosition(target->Position());
            start = true;
        } else {
            // Reached by a drop out of range, by a missing target in drag mode, and by a step that
            // cannot start yet.
            _originalPosition.ReturnHome(Owner());
        }
    }
    RestoreInHierarchyOrder(Owner(), MainRenderer(), DefaultSortingOrder);
    InvokeDragEnded();
    // After the drag has ended: with no animation to wait for, the sequence completes the step at once.
    if (start) StartSequence();
}

void DragAndPlayAnimation::StartSequence() {
    // Set before the task starts, because a task with nothing to wait for can run to its end
    // inside StartTask; setting it afterwards would leave the item busy for good.
    _sequenceRunning = true;
    engine::StartTask(*this, PlayAnimationAndReturn(), "DragAndPlayAnimation");
}

engine::Task<> DragAndPlayAnimation::PlayAnimationAndReturn() {
    if (offIngredientDuringAnimation)
        if (auto* own = _ingredientSpriteRenderer.Get()) own->SetEnabled(false);
    if (disableVisibility)
        for (auto* renderer : Owner().GetComponentsInChildren<engine::SpriteRenderer>())
            renderer->SetEnabled(false);
    if (swapTargetObjectBeforeAnimation)
        SwapObjects(newObjectSwapBeforeAnimationList, objectToSwapBeforeAnimationList);
    if (returnToDefaultPositionBeforeAnimation) _originalPosition.ReturnHome(Owner());
    if (changeSpriteThisObject) MainRenderer().SetSprite(spriteThisObject.Shared());

    if (auto* animation = animationObject.Get()) animation->SetActive(true);
    auto playing = engine::DelayScaled(AnimationLength(animationObject.Get()));
    co_await playing;
    // The second wait begins when the first is over, so the lengths add up: an animation of 2 and
    // a timer of 3 keep the item busy for 5.
    if (needCheckTimerAnimation) {
        auto timer = engine::DelayScaled(AnimationLength(animationTimer.Get()));
        co_await timer;
    }

    if (auto* renderer = targetSpriteRenderer.Get()) renderer->SetSprite(newSprite.Shared());
    if (returnToDefaultPositionAfterAnimation) _originalPosition.ReturnHome(Owner());
    if (auto* animation = animationObject.Get()) animation->SetActive(false);
    if (offIngredientDuringAnimation)
        if (auto* own = _ingredientSpriteRenderer.Get()) own->SetEnabled(true);

    // No wait follows from here on, so the rest runs in one go. Whatever CompleteStep calls
    // directly sees the sequence as over, but finds the objects of the last two swaps not yet
    // exchanged.
    _sequenceRunning = false;
    CompleteStep(*this, Controller());
    if (InGroup()) DragMultipleToTarget::ReportCompletion(Owner());
    if (swapTargetObject) SwapObjects(newObjectSwapList, objectToSwapList);
    if (swapTargetObjectAfterAnimation)
        SwapObjects(newObjectSwapAfterAnimationList, objectToSwapAfterAnimationList);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragAndPlayAnimation, "DragAndPlayAnimation")
