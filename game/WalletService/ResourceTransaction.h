#pragma once
// A change of one balance booked now and applied later (a coin reward applied when its coins land).
// Saved whole with ResourcesData, so one read back at the next start equals the one recorded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/WalletService/ResourceTransactionType.h"
#include "game/WalletService/ResourceType.h"

namespace game::WalletService {

class ResourceTransaction {
public:
    ResourceTransaction() = default;
    ResourceTransaction(ResourceTransactionType type, ResourceType resourceType, int32_t amount)
        : _type(type), _resourceType(resourceType), _amount(amount) {}

    ResourceTransactionType Type() const { return _type; }
    ResourceType Resource() const { return _resourceType; }
    int32_t Amount() const { return _amount; }

    friend bool operator==(const ResourceTransaction&, const ResourceTransaction&) = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_type", &ResourceTransaction::_type),
                          engine::Field("_resourceType", &ResourceTransaction::_resourceType),
                          engine::Field("_amount", &ResourceTransaction::_amount)};
    }

private:
    ResourceTransactionType _type = ResourceTransactionType::Add;
    ResourceType _resourceType = ResourceType::Coin;
    int32_t _amount = 0;
};

}  // namespace game::WalletService

template <>
struct std::hash<game::WalletService::ResourceTransaction> {
    size_t operator()(const game::WalletService::ResourceTransaction& t) const noexcept {
        size_t h = std::hash<int32_t>{}(static_cast<int32_t>(t.Type()));
        h = h * 31 + std::hash<int32_t>{}(static_cast<int32_t>(t.Resource()));
        return h * 31 + std::hash<int32_t>{}(t.Amount());
    }
};
