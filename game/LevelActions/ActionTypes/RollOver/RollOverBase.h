#pragma once
// A tool rolled along its track (LinearMovement on the same object) until the step's progress is full.
// The kinds differ in what counts: the distance rolled either way, or the strokes from end to end.
#include "engine/core/Handle.h"
#include "game/LevelActions/ActionTypes/RollOver/LinearMovement.h"
#include "game/LevelActions/ToolProgressStep.h"

namespace game::LevelActions::ActionTypes::RollOver {

class RollOverBase : public ToolProgressStep {
public:
    void Init() override;

    virtual bool CanMoveAnyDirection() const = 0;
    virtual float CalculateProgress(const LinearMovement& linearMovement) = 0;

protected:
    float AdvanceProgress() override;
    LinearMovement& Movement() const;

private:
    engine::Handle<LinearMovement> _linearMovement;
};

}  // namespace game::LevelActions::ActionTypes::RollOver
