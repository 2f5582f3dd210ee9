#pragma once

namespace game::Global {

// Build-wide switches, fixed when the game is built.
struct GlobalConfig {
    // The daily reward calendar and the hints are off in this build.
    static constexpr bool DailyRewardsAndHintEnabled = false;
};

}  // namespace game::Global
