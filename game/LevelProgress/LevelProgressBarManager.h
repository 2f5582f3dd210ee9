#pragma once
// Chooses, among the bars authored for the level's interface, the one the remote configuration asks
// for and the level's stages fit, forwards the tracker's progress to it and hides it after the level.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "game/LevelProgress/LevelProgressBarsWithType.h"

namespace game::LevelProgress {

class LevelProgressBar;

class LevelProgressBarManager : public engine::Component {
public:
    static constexpr float HideDelay = 1.25f;

    std::vector<LevelProgressBarsWithType> _bars;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_bars", &LevelProgressBarManager::_bars)};
    }

    // A segmented bar: the first bar of the type's list with one segment per counted stage. Without
    // one nothing is shown and renders change nothing.
    void Init(int tiersAmount, int completedTiers, Analytics::AbTesting::ProgressBarType barType);
    // The single star: the first bar of the SingleStar list.
    void Init(float progress);
    void Render(int tier, float progress);
    void Render(float progress);
    // Switches the manager's object off HideDelay seconds of game time later.
    void Hide();

    LevelProgressBar* ActiveBar() const { return _activeBar.Get(); }

private:
    const LevelProgressBarsWithType* ListOf(Analytics::AbTesting::ProgressBarType type) const;
    engine::Task<> HideLater();

    std::vector<engine::Handle<LevelProgressBar>> _activeList;
    engine::Handle<LevelProgressBar> _activeBar;
};

}  // namespace game::LevelProgress
