/*
 * Turns finished steps into progress bar updates. The two Construct calls store the bar type and
 * the scene objects, and OnCreate then subscribes to the stage change and the items, builds the
 * count of each stage and sets the bar up once. After that each completed step raises the count of
 * the current stage and redraws the bar. The type must be known before OnCreate, because with None
 * no subscription and no count is made.
 */
#include "game/LevelProgress/LevelProgressTracker.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/LevelProgress/LevelProgressBar.h"
#include "game/LevelProgress/LevelProgressBarManager.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/NewScripts/StepItem.h"
#include "game/NewScripts/Tier.h"

namespace game::LevelProgress {

using Analytics::AbTesting::ProgressBarType;

void LevelProgressTracker::Construct(engine::Container& container) {
    if (auto* remote = container.TryResolve<Analytics::AbTesting::RemoteConfigManager>())
        _type = remote->ProgressBarType();
}

void LevelProgressTracker::Construct(NewScripts::ITiersHolder& tiersHolder,
                                     LevelProgressBarManager* progressBarManager,
                                     const std::vector<engine::Handle<NewScripts::StepItem>>& draggables) {
    // The interface reference is cast at run time to the engine's Trackable base of the same
    // object, from which the handle is made.
    _tiersHolder = engine::HandleAs<NewScripts::ITiersHolder>(dynamic_cast<engine::Trackable*>(&tiersHolder));
    _progressBarManager = engine::HandleOf(progressBarManager);
    _draggables = draggables;
}

void LevelProgressTracker::OnCreate() {
    auto* holder = _tiersHolder.Get();
    if (_type == ProgressBarType::None || !holder) return;
    _tier = holder->ActiveTierNumber();
    // The controller raises this event after moving to the new stage, so reading the number again
    // gives the new one.
    _subscriptions.emplace_back(holder->TierChanged(), [this] {
        if (auto* h = _tiersHolder.Get()) _tier = h->ActiveTierNumber();
    });
    for (const auto& item : _draggables)
        if (item) _subscriptions.emplace_back(item->Completed(), [this] { OnStepCompleted(); });

    const auto& tiers = holder->Tiers();
    // Stages before the current one count as fully done. With _tier 2 and stages of 3 and 4 steps,
    // the map holds 3 of 3 and 0 of 4, so the star starts at 3/7 and a segmented bar at Init(2, 1,
    // type).
    for (size_t i = 0; i < tiers.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int steps = tiers[i] ? tiers[i]->StepsAmount() : 0;
        if (steps == 0) continue;
        _tiersProgresses[number] = TierProgress{steps, number < _tier ? steps : 0};
    }

    auto* manager = _progressBarManager.Get();
    if (!manager) return;
    if (_type == ProgressBarType::SingleStar)
        manager->Init(Total());
    else
        manager->Init(static_cast<int>(_tiersProgresses.size()), _tier - 1, _type);
}

void LevelProgressTracker::OnDestroy() {
    _subscriptions.clear();
}

// A level whose stages hold no steps at all shows an empty star rather than a division by zero.
float LevelProgressTracker::Total() const {
    int completed = 0, total = 0;
    for (const auto& [number, progress] : _tiersProgresses) {
        completed += progress.CompletedSteps;
        total += progress.TotalSteps;
    }
    return total == 0 ? 0.0f : static_cast<float>(completed) / static_cast<float>(total);
}

// A step completed in a stage without steps of its own counts nowhere, and the level goes on.
void LevelProgressTracker::OnStepCompleted() {
    auto entry = _tiersProgresses.find(_tier);
    if (entry == _tiersProgresses.end()) return;
    ++entry->second.CompletedSteps;
    auto* manager = _progressBarManager.Get();
    if (!manager) return;
    // The star shows the whole level, other bars one stage counted from 0: the second of four
    // steps in stage 2 gives Render(1, 0.5).
    if (_type == ProgressBarType::SingleStar)
        manager->Render(Total());
    else
        manager->Render(_tier - 1, entry->second.Progress());
}

void LevelProgressTracker::OnLevelFinished() {
    if (_type == ProgressBarType::None) return;
    if (auto* manager = _progressBarManager.Get()) manager->Hide();
}

}  // namespace game::LevelProgress

ENGINE_REGISTER_COMPONENT(game::LevelProgress::LevelProgressBarManager, "LevelProgressBarManager")
ENGINE_REGISTER_COMPONENT(game::LevelProgress::LevelProgressBar, "LevelProgressBar")
ENGINE_REGISTER_COMPONENT(game::LevelProgress::LevelProgressTracker, "LevelProgressTracker")
