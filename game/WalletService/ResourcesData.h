#pragma once
// The wallet's save record: every balance and every transaction still pending.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"
#include "game/WalletService/ResourceTransaction.h"
#include "game/WalletService/ResourceType.h"

namespace game::WalletService {

class ResourcesData : public SaveLoad::Contracts::ISaveData {
public:
    // The wallet adds a 0 entry for every missing type when it initialises.
    std::map<ResourceType, int32_t> Resources;
    // Recorded and not yet completed, oldest first.
    std::vector<ResourceTransaction> PendingTransactions;
    // Per resource, the UTC moment from which the next free claim is allowed (round-trip date text).
    std::map<ResourceType, std::string> NextFreeClaimDateTime;
    Utilities::Reactives::ReactiveProperty<bool> IsHintActive{false};

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Resources", &ResourcesData::Resources),
                          engine::Field("PendingTransactions", &ResourcesData::PendingTransactions),
                          engine::Field("NextFreeClaimDateTime", &ResourcesData::NextFreeClaimDateTime),
                          engine::Field("IsHintActive", &ResourcesData::IsHintActive)};
    }
};

}  // namespace game::WalletService
