#pragma once
// The first stretch: the overlay stays until the dough is stretched all the way, not just touched.
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class StretchTutorial : public PossibleStepsTutorial<NewScripts::StepItem> {
public:
    TutorialType Type() const override { return TutorialType::Stretch; }

protected:
    Watches WatchFinish(const std::function<void()>& finish) override { return OnCompleted(finish); }
};

}  // namespace game::Tutorials
