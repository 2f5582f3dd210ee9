#pragma once
// Guides several steps in a row under one overlay: at each step change only the current entry's item
// takes touches through it and only its marks show; the overlay goes when every guided step is done.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "game/Tutorials/BaseTutorial.h"
#include "game/Tutorials/TutorialStepData.h"

namespace game::NewScripts {
class CookingGameController;
}
namespace game::UI {
class DarkOverlayPanel;
}

namespace game::Tutorials {

class RollOverStepsTutorial : public BaseTutorial {
public:
    std::vector<TutorialStepData> _tutorialSteps;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_tutorialSteps", &RollOverStepsTutorial::_tutorialSteps)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

    bool Started() const { return _tutorialStarted; }
    int CompletedSteps() const { return _completedSteps; }

private:
    void OnStepChanged();
    void HandleTutorialStep(const TutorialStepData* step);
    void SetStepActive(const TutorialStepData& entry, bool active);
    void OnStepCompleted();

    engine::Handle<UI::DarkOverlayPanel> _panel;
    engine::Handle<NewScripts::CookingGameController> _cookingGameController;
    engine::ScopedSubscription _stepChanged;
    // One per entry, made once: a step that is announced twice is still counted once.
    std::vector<engine::ScopedSubscription> _completions;
    bool _tutorialStarted = false;
    bool _finished = false;
    int _completedSteps = 0;
};

// Named for the steps they guide; the guided items may be of any kind.
class DistanceRollOverDoughTutorial : public RollOverStepsTutorial {
public:
    TutorialType Type() const override { return TutorialType::DistanceRollOverDough; }
};

class SwipesRollOverTutorial : public RollOverStepsTutorial {
public:
    TutorialType Type() const override { return TutorialType::SwipesRollOver; }
};

}  // namespace game::Tutorials
