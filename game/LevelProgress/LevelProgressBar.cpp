/*
 * Switches a bar on with its starting fills and later animates single segments, each in a task
 * started on the bar.
 */
#include "game/LevelProgress/LevelProgressBar.h"

#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"

namespace game::LevelProgress {

void LevelProgressBar::Init(int completedTiers) {
    Owner().SetActive(true);
    // With four fills and completedTiers at 2, indexes 0 and 1 are filled and 2 and 3 emptied.
    for (size_t i = 0; i < _fills.size(); ++i)
        _fills[i].Init(static_cast<int>(i) < completedTiers ? 1.0f : 0.0f);
}

void LevelProgressBar::Init(float progress) {
    Owner().SetActive(true);
    if (!_fills.empty()) _fills.front().Init(progress);
}

void LevelProgressBar::Render(int tier, float progress) {
    if (tier < 0 || tier >= static_cast<int>(_fills.size())) return;
    engine::StartTask(*this, _fills[static_cast<size_t>(tier)].RenderProgress(progress), "RenderProgress");
}

void LevelProgressBar::Render(float progress) {
    Render(0, progress);
}

}  // namespace game::LevelProgress
