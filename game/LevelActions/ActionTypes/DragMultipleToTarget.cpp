/*
 * Gathers the completions of several drag items into one step. A member that has completed calls
 * ReportCompletion, which finds the group on its parent and has it count again over the three
 * lists. When all are done, _done closes the group, and the controller is told either at once or
 * from Finish after the animation. Construct must have supplied the controller by then, as it is
 * used without a test.
 */
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Waits.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionTypes/DragAndMoveTargetObject.h"
#include "game/LevelActions/ActionTypes/DragAndPlayAnimation.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

namespace {
// Calls IsCompleted() on the members, which is why their full headers are included here while the
// group's own header only names the classes.
template <class T>
size_t CountCompleted(const std::vector<engine::Handle<T>>& members) {
    size_t completed = 0;
    for (const auto& member : members)
        if (member && member->IsCompleted()) ++completed;
    return completed;
}
}  // namespace

void DragMultipleToTarget::Construct(engine::Container& container) {
    _controller = container.ResolveHandle<NewScripts::CookingGameController>();
}

// Looks at the direct parent only: a group further up is not found, and a member without one
// reports to nobody.
void DragMultipleToTarget::ReportCompletion(const engine::Object& member) {
    if (const engine::Object* parent = member.Parent())
        if (auto* group = parent->GetComponent<DragMultipleToTarget>()) group->CheckComplete();
}

void DragMultipleToTarget::CheckComplete() {
    // Counts list entries, empty ones included, while CountCompleted skips those: with three
    // entries and one empty, the count stops at 2 of 3 and the step stays open.
    size_t total =
        groupOfObjectsToDrag.size() + animationGroupOfObjectsToDrag.size() + moveGroupOfObjectsToDrag.size();
    size_t completed = CountCompleted(groupOfObjectsToDrag) + CountCompleted(animationGroupOfObjectsToDrag) +
                       CountCompleted(moveGroupOfObjectsToDrag);
    // A parent without members has nothing to wait for and so nothing to finish: it never completes.
    if (_done || total == 0 || completed != total) return;
    // Set before the task starts, because reports can still come in while the animation plays.
    _done = true;
    if (playAnimationAfterComplete) {
        engine::StartTask(*this, PlayAnimation(), "DragMultipleToTarget");
        return;
    }
    _controller->OnStepCompleted();
    if (swapTargetObject) SwapObjects();
}

void DragMultipleToTarget::SwapObjects() {
    // The namespace must be spelled out, as the member function of the same name hides the free
    // one.
    LevelActions::SwapObjects({newObjectSwap}, {objectToSwap});
}

// Without an animation object there is no wait, and Finish runs straight away.
engine::Task<> DragMultipleToTarget::PlayAnimation() {
    if (auto* animation = animationObject.Get()) {
        animation->SetActive(true);
        auto wait = engine::DelayScaled(AnimationLength(animation));
        co_await wait;
        if (auto* stillThere = animationObject.Get()) stillThere->SetActive(false);
    }
    Finish();
}

void DragMultipleToTarget::Finish() {
    // Reached only by way of PlayAnimation, so the sprite change needs playAnimationAfterComplete
    // to be set.
    if (changeSpriteTargetObject)
        if (auto* renderer = spriteRendererTargetObject.Get())
            renderer->SetSprite(spriteToChangeTargetObject.Shared());
    if (swapTargetObject) SwapObjects();
    _controller->OnStepCompleted();
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragMultipleToTarget, "DragMultipleToTarget")
