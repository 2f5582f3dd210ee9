#pragma once
// Turns the build-wide daily rewards and hints switch on for as long as it lives; the game itself never
// turns it on.
#include "game/Global/GlobalConfig.h"

namespace game::Global {

class SwitchedOnDailyRewards {
public:
    SwitchedOnDailyRewards() { GlobalConfig::_dailyRewardsAndHintEnabled = true; }
    ~SwitchedOnDailyRewards() { GlobalConfig::_dailyRewardsAndHintEnabled = false; }
    SwitchedOnDailyRewards(const SwitchedOnDailyRewards&) = delete;
    SwitchedOnDailyRewards& operator=(const SwitchedOnDailyRewards&) = delete;
};

}  // namespace game::Global
