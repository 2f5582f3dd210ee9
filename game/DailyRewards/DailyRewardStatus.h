#pragma once
#include "engine/core/Enum.h"

namespace game::DailyRewards {

// A day cell of the calendar: not reached yet, the day to claim, or claimed.
enum class DailyRewardStatus { None = 0, Active = 1, Taken = 2 };

}  // namespace game::DailyRewards

ENGINE_ENUM_NAMES(game::DailyRewards::DailyRewardStatus, None, Active, Taken)
