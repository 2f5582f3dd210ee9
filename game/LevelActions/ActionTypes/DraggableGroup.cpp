/*
 * Turns the completions of several step items into one advance of the level. OnCreate marks the
 * members and subscribes to them, and each completion triggers a fresh count that is compared with
 * the target amount. Construct must have supplied the controller before that amount is reached.
 */
#include "game/LevelActions/ActionTypes/DraggableGroup.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

int DraggableGroup::TargetAmount() const {
    return _useCustomTargetAmount ? _customTargetAmount : static_cast<int>(_draggableItems.size());
}

void DraggableGroup::Construct(engine::Container& container) {
    _controller = container.ResolveHandle<NewScripts::CookingGameController>();
}

void DraggableGroup::OnCreate() {
    for (const auto& member : _draggableItems) {
        if (!member) continue;
        member->MarkAsGroupItem();
        _memberCompletions.emplace_back(member->Completed(), [this] { OnStepCompleted(); });
    }
}

void DraggableGroup::OnDestroy() {
    _memberCompletions.clear();
}

void DraggableGroup::OnStepCompleted() {
    // Counted anew each time, so a member must already report itself completed when its event
    // fires. With a target of 2 among 3 members, the counts 1 and 3 return and 2 advances.
    int completed = 0;
    for (const auto& member : _draggableItems)
        if (member && member->IsCompleted()) ++completed;
    // Exactly the target: completions past it belong to a step that has already moved on.
    if (completed != TargetAmount()) return;
    _controller->OnStepCompleted();
    _completed.Invoke();
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DraggableGroup, "DraggableGroup")
