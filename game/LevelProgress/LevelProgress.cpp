/*
 * Hands the progress tracker the tiers holder and the bar it works with, and registers the tracker
 * and the bar manager as scene components.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/LevelProgress/LevelProgressBarManager.h"
#include "game/LevelProgress/LevelProgressTracker.h"

namespace game::LevelProgress {

void LevelProgressTracker::Construct(engine::Handle<NewScripts::ITiersHolder> tiersHolder,
                                     LevelProgressBarManager* bar,
                                     const std::vector<engine::Handle<NewScripts::StepItem>>&) {
    _tiersHolder = std::move(tiersHolder);
    // Kept as a handle instead of the raw pointer passed in.
    _bar = engine::HandleOf(bar);
}

}  // namespace game::LevelProgress

ENGINE_REGISTER_COMPONENT(game::LevelProgress::LevelProgressBarManager, "LevelProgressBarManager")
ENGINE_REGISTER_COMPONENT(game::LevelProgress::LevelProgressTracker, "LevelProgressTracker")
