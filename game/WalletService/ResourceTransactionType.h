/*
 * The direction of a booked balance change; the amount itself is always booked as positive.
 */
#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::WalletService {

enum class ResourceTransactionType : int32_t { Add = 0, Withdraw = 1 };

}  // namespace game::WalletService

ENGINE_ENUM_NAMES(game::WalletService::ResourceTransactionType, Add, Withdraw)
