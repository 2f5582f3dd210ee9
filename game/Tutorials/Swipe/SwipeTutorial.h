#pragma once
// The first swipe: a failed stroke keeps the tutorial up; it goes when the swipe succeeds.
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class SwipeTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    TutorialType Type() const override { return TutorialType::Swipe; }

protected:
    Watches WatchFinish(const std::function<void()>& finish) override { return OnCompleted(finish); }
};

}  // namespace game::Tutorials
