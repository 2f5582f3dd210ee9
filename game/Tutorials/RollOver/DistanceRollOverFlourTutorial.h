#pragma once
// The first roll over the flour: gone at the first touch of a guided item.
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class DistanceRollOverFlourTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    TutorialType Type() const override { return TutorialType::DistanceRollOverFlour; }

protected:
    Watches WatchFinish(const std::function<void()>& finish) override { return OnDragStarted(finish); }
};

}  // namespace game::Tutorials
