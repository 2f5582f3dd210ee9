#pragma once
// An amount of one resource, set in configuration (a reward row of the daily calendar).
#include <cstdint>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/WalletService/ResourceType.h"

namespace game::WalletService {

class ResourceWithAmount {
public:
    ResourceType Type = ResourceType::Coin;
    int32_t Amount = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Type", &ResourceWithAmount::Type),
                          engine::Field("Amount", &ResourceWithAmount::Amount)};
    }
};

}  // namespace game::WalletService
