#pragma once

namespace game::Global {

// Build-wide switches, fixed when the game is built.
class GlobalConfig {
public:
    // The daily reward calendar and the hints are off in this build.
    static bool DailyRewardsAndHintEnabled() { return _dailyRewardsAndHintEnabled; }

private:
    // Only the tests turn it on (tests/support/SwitchedOnDailyRewards.h); nothing in the game does.
    friend class SwitchedOnDailyRewards;
    static inline bool _dailyRewardsAndHintEnabled = false;
};

}  // namespace game::Global
