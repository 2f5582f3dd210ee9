#pragma once
// The first drawing over a choice of shapes: gone when the stroke has chosen its shape.
#include "game/LevelActions/ActionTypes/DragToDrawOneOf.h"
#include "game/Tutorials/PossibleStepsTutorial.h"

namespace game::Tutorials {

class DrawTutorial : public PossibleStepsTutorial<LevelActions::ActionTypes::DragToDrawOneOf> {
public:
    TutorialType Type() const override { return TutorialType::Draw; }

protected:
    Watches WatchFinish(const std::function<void()>& finish) override;
};

}  // namespace game::Tutorials
