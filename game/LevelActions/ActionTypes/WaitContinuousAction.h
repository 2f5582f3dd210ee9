#pragma once
// A step that needs no gesture: it starts by itself when its step comes and completes when its timed
// action ends. The level controller stops the clock when a sequential level's final step is one.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "game/LevelActions/ActionTypes/ContinuousAction.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class WaitContinuousAction : public NewScripts::StepItem {
public:
    // Editor fields: without an action the step never completes.
    engine::Handle<ContinuousAction> _action;

    static constexpr auto Fields() {
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_action", &WaitContinuousAction::_action)});
    }

    // Listens to the step announcements from here on, so a waiting step 0 starts with the level.
    void Init() override;
    // Cuts the action short (a developer shortcut).
    void SimulateCompletion() override;
    void OnDestroy() override;

    bool Started() const { return _started; }

private:
    void OnStepChanged();
    engine::Task<> Run();

    bool _started = false;
    engine::ScopedSubscription _stepChanged;
};

}  // namespace game::LevelActions::ActionTypes
