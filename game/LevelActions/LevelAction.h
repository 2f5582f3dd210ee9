#pragma once
// A light base for a level action that is not a full step item: it knows its step number and whether
// that step is the one the level is on. Tips and the developer shortcut do nothing unless a derived
// action says otherwise.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions {

class LevelAction : public engine::Component {
public:
    // Editor fields.
    int _stepId = 0;

    static constexpr auto Fields() { return std::tuple{engine::Field("_stepId", &LevelAction::_stepId)}; }

    virtual void StartTip() {}
    virtual void RemoveTip() {}
    virtual void SimulateCompletion() {}

    void SetStepId(int stepId) { _stepId = stepId; }
    // Against the level now running; false when no level runs.
    bool IsCurrentStepActive() const {
        const auto* controller = NewScripts::CookingGameController::Instance();
        return controller && controller->CurrentStepIndex == _stepId;
    }

protected:
    // Only derived actions exist in a scene.
    LevelAction() = default;
};

}  // namespace game::LevelActions
