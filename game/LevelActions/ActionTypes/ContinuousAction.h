#pragma once
// A timed action that a waiting step runs: Execute plays it and completes once it has ended;
// FinishAction cuts it short, after which the running Execute completes soon.
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game::LevelActions::ActionTypes {

class ContinuousAction : public engine::Component {
public:
    virtual void FinishAction() = 0;
    virtual engine::Task<> Execute() = 0;
};

}  // namespace game::LevelActions::ActionTypes
