/*
 * The kinds of balance the wallet keeps; Init adds a 0 entry for a missing one.
 */
#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::WalletService {

enum class ResourceType : int32_t { Coin = 0, TimerConsumable = 1, HintConsumable = 2 };

}  // namespace game::WalletService

ENGINE_ENUM_NAMES(game::WalletService::ResourceType, Coin, TimerConsumable, HintConsumable)
