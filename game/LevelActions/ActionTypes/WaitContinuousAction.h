#pragma once
// A step that needs no gesture: it starts by itself when its step comes and completes when its timed
// action ends. The level controller stops the clock when a sequential level's final step is one.
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class WaitContinuousAction : public NewScripts::StepItem {};

}  // namespace game::LevelActions::ActionTypes
