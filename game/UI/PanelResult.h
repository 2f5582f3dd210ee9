#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::UI {

// The answer a modal panel gives: which of its buttons the player chose.
enum class PanelResult : int32_t {
    None = 0,
    Close = 1,
    GetAdReward = 2,
    GetGoldReward = 3,
    GetFreeReward = 4,
};

}  // namespace game::UI

ENGINE_ENUM_NAMES(game::UI::PanelResult, None, Close, GetAdReward, GetGoldReward, GetFreeReward)
