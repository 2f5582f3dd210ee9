#pragma once
// The first timed wait: the steps wait by themselves, so nothing is lifted through the overlay; the
// waits are lengthened while the tutorial explains them.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/LevelActions/ActionTypes/WaitTimerAction.h"
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class TimerTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    std::vector<engine::Handle<LevelActions::ActionTypes::WaitTimerAction>> _timerActions;
    float _durationToAdd = 0.0f;

    static constexpr auto Fields() {
        return std::tuple_cat(PossibleStepsTutorial::Fields(),
                              std::tuple{engine::Field("_timerActions", &TimerTutorial::_timerActions),
                                         engine::Field("_durationToAdd", &TimerTutorial::_durationToAdd)});
    }

    TutorialType Type() const override { return TutorialType::Timer; }

protected:
    Style GetStyle() const override { return {.ignoreBlockedInput = false}; }
    Watches WatchFinish(const std::function<void()>& finish) override { return OnCompleted(finish); }
    void OnShown() override;
};

}  // namespace game::Tutorials
