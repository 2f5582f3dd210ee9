#pragma once
// Drives the level's progress bar from the controller's stages and the steps completed.
#include <vector>

#include "engine/objects/Component.h"

namespace game::NewScripts {
class ITiersHolder;
class StepItem;
}  // namespace game::NewScripts

namespace game::LevelProgress {

class LevelProgressBarManager;

class LevelProgressTracker : public engine::Component {
public:
    using engine::Component::Construct;
    void Construct(engine::Handle<NewScripts::ITiersHolder> tiersHolder, LevelProgressBarManager* bar,
                   const std::vector<engine::Handle<NewScripts::StepItem>>& items);
    void OnLevelFinished() { _levelFinished = true; }
    bool LevelFinished() const { return _levelFinished; }

private:
    engine::Handle<NewScripts::ITiersHolder> _tiersHolder;
    engine::Handle<LevelProgressBarManager> _bar;
    bool _levelFinished = false;
};

}  // namespace game::LevelProgress
