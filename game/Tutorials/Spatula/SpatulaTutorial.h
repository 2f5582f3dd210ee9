#pragma once
// The first spread with a tool: shown a moment after its step comes up. A player who picks the tool up
// before that (even before its step) has found it alone: the tutorial completes unseen.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class SpatulaTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    float _delayBeforeStart = 1.0f;

    static constexpr auto Fields() {
        return std::tuple_cat(
            PossibleStepsTutorial::Fields(),
            std::tuple{engine::Field("_delayBeforeStart", &SpatulaTutorial::_delayBeforeStart)});
    }

    TutorialType Type() const override { return TutorialType::Spatula; }

protected:
    Style GetStyle() const override { return {.delay = _delayBeforeStart, .watch = FinishWatch::OnCreation}; }
    Watches WatchFinish(const std::function<void()>& finish) override { return OnDragStarted(finish); }
};

}  // namespace game::Tutorials
