#pragma once
// Counts the level's completed steps per stage and drives the progress bar the remote configuration
// chose. With no bar chosen it does nothing at all.
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "game/Analytics/AbTesting/RemoteTypes.h"
#include "game/LevelProgress/TierProgress.h"

namespace game::NewScripts {
class ITiersHolder;
class StepItem;
class Tier;
}  // namespace game::NewScripts

namespace game::LevelProgress {

class LevelProgressBarManager;

class LevelProgressTracker : public engine::Component {
public:
    // The remote choice of bar, read when the tracker is injected (None without remote values).
    Analytics::AbTesting::ProgressBarType Type() const { return _type; }

    void Construct(engine::Container& container) override;
    void Construct(NewScripts::ITiersHolder& tiersHolder, LevelProgressBarManager* progressBarManager,
                   const std::vector<engine::Handle<NewScripts::StepItem>>& draggables);
    void OnCreate() override;
    void OnDestroy() override;
    void OnLevelFinished();

    // Stage number (from 1) to its count; stages without steps have none.
    const std::map<int, TierProgress>& TiersProgresses() const { return _tiersProgresses; }

private:
    void OnStepCompleted();
    float Total() const;

    engine::Handle<NewScripts::ITiersHolder> _tiersHolder;
    engine::Handle<LevelProgressBarManager> _progressBarManager;
    std::vector<engine::Handle<NewScripts::StepItem>> _draggables;
    std::map<int, TierProgress> _tiersProgresses;
    int _tier = 1;
    Analytics::AbTesting::ProgressBarType _type = Analytics::AbTesting::ProgressBarType::None;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace game::LevelProgress
