#pragma once
// A guided-step tutorial over a list of steps set per scene: any of them being current starts it.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/Tutorials/GuidedStepTutorial.h"

namespace game::Tutorials {

template <class TItem>
class PossibleStepsTutorial : public GuidedStepTutorial {
public:
    std::vector<engine::Handle<TItem>> _possibleSteps;

    static constexpr auto Fields() {
        return std::tuple_cat(
            GuidedStepTutorial::Fields(),
            std::tuple{engine::Field("_possibleSteps", &PossibleStepsTutorial::_possibleSteps)});
    }

protected:
    std::vector<NewScripts::StepItem*> GuidedItems() const override {
        std::vector<NewScripts::StepItem*> items;
        for (const auto& step : _possibleSteps)
            items.push_back(step.Get());
        return items;
    }
};

}  // namespace game::Tutorials
