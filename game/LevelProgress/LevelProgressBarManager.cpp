/*
 * Chooses the progress bar that suits the level and forwards later progress to it. An Init has to
 * find a bar first, since Render does nothing while no active bar is set. Hiding switches off the
 * manager's own object after a delay.
 */
#include "game/LevelProgress/LevelProgressBarManager.h"

#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/LevelProgress/LevelProgressBar.h"

namespace game::LevelProgress {

using Analytics::AbTesting::ProgressBarType;

const LevelProgressBarsWithType* LevelProgressBarManager::ListOf(ProgressBarType type) const {
    for (const auto& list : _bars)
        if (list.Type == type) return &list;
    return nullptr;
}

void LevelProgressBarManager::Init(int tiersAmount, int completedTiers, ProgressBarType barType) {
    const auto* list = ListOf(barType);
    if (!list) return;
    _activeList = list->Bars;
    for (const auto& bar : _activeList) {
        // The segment count must match exactly: for 3 tiers a bar of 4 segments is passed over.
        // With no match, no bar is initialised and _activeBar keeps its former value.
        if (bar && bar->SegmentsCount() == tiersAmount) {
            _activeBar = bar;
            bar->Init(completedTiers);
            return;
        }
    }
}

void LevelProgressBarManager::Init(float progress) {
    const auto* list = ListOf(ProgressBarType::SingleStar);
    if (!list) return;
    _activeList = list->Bars;
    // There is no tier count to match here, so the first bar of the list is taken.
    if (_activeList.empty() || !_activeList.front()) return;
    _activeBar = _activeList.front();
    _activeBar->Init(progress);
}

void LevelProgressBarManager::Render(int tier, float progress) {
    if (auto* bar = _activeBar.Get()) bar->Render(tier, progress);
}

void LevelProgressBarManager::Render(float progress) {
    if (auto* bar = _activeBar.Get()) bar->Render(progress);
}

void LevelProgressBarManager::Hide() {
    engine::StartTask(*this, HideLater(), "HideProgressBar");
}

engine::Task<> LevelProgressBarManager::HideLater() {
    co_await engine::DelayScaled(HideDelay);
    Owner().SetActive(false);
}

}  // namespace game::LevelProgress
