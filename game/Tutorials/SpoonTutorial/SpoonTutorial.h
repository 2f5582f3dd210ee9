#pragma once
// The first stir: shown a moment after its step comes up, unless the spoon was taken meanwhile.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class SpoonTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    float _delay = 0.667f;

    static constexpr auto Fields() {
        return std::tuple_cat(PossibleStepsTutorial::Fields(),
                              std::tuple{engine::Field("_delay", &SpoonTutorial::_delay)});
    }

    TutorialType Type() const override { return TutorialType::Spoon; }

protected:
    Style GetStyle() const override { return {.delay = _delay, .watch = FinishWatch::OnStep}; }
    Watches WatchFinish(const std::function<void()>& finish) override { return OnDragStarted(finish); }
};

}  // namespace game::Tutorials
