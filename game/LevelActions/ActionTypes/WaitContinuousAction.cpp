#include "game/LevelActions/ActionTypes/WaitContinuousAction.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void WaitContinuousAction::Init() {
    StepItem::Init();
    _stepChanged = engine::ScopedSubscription(Controller().StepIndexChanged, [this] { OnStepChanged(); });
}

void WaitContinuousAction::SimulateCompletion() {
    StepItem::SimulateCompletion();
    if (auto* action = _action.Get()) action->FinishAction();
}

void WaitContinuousAction::OnDestroy() {
    _stepChanged.Reset();
}

void WaitContinuousAction::OnStepChanged() {
    // A waiting step switched off by the level never starts.
    if (!Controller().UseDependenciesLogic() && !Owner().ActiveSelf()) return;
    // Once, in either mode: a step completed inside an announcement announces the next step while the
    // first announcement is still going round, and a second start would complete a second step.
    if (_started) return;
    if (CanBeStarted()) engine::StartTask(*this, Run(), "WaitContinuousAction");
}

engine::Task<> WaitContinuousAction::Run() {
    _started = true;
    auto* action = _action.Get();
    if (!action) co_return;
    // Cancelled with the action: a cut-off wait completes no step.
    auto execute = action->Execute();
    co_await execute;
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::WaitContinuousAction, "WaitContinuousAction")
