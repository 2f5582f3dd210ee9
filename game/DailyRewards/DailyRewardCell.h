#pragma once
// One day of the calendar: its rewards, multiplied by the week's number when the panel shows, and a
// highlight that says whether the day is claimed, to claim (pulsing) or still ahead.
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/DailyRewards/DailyRewardDisplay.h"
#include "game/DailyRewards/DailyRewardStatus.h"

namespace game::DailyRewards {

class DailyRewardCell : public engine::Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.5f;

    engine::Color _activeColor = engine::Color::White();
    engine::Color _takenColor = engine::Color::White();
    engine::Handle<engine::ui::Image> _highlightImage;
    std::vector<DailyRewardDisplay> _displays;

    static constexpr auto Fields() {
        using C = DailyRewardCell;
        return std::tuple{engine::Field("_activeColor", &C::_activeColor),
                          engine::Field("_takenColor", &C::_takenColor),
                          engine::Field("_highlightImage", &C::_highlightImage).Required(),
                          engine::Field("_displays", &C::_displays)};
    }

    // Once per cell per scene: the amounts are multiplied in place.
    void Init(DailyRewardStatus status, int rewardsMultiplier);
    engine::Task<> OnTaken(float animationDuration);
    std::vector<WalletService::ResourceWithAmount> Rewards() const;

private:
    engine::TweenHandle _pulseTween;
};

}  // namespace game::DailyRewards
