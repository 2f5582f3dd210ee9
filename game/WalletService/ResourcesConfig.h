#pragma once
// The configuration asset of the flying resources (config/flying-resources.asset.json).
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/WalletService/ResourceData.h"

namespace game::WalletService {

class ResourcesConfig {
public:
    ResourcesConfig() = default;
    explicit ResourcesConfig(std::vector<ResourceData> rows) : _resourcesData(std::move(rows)) {}

    // The first row for resourceType; null when there is none.
    const ResourceData* Get(ResourceType resourceType) const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_resourcesData", &ResourcesConfig::_resourcesData)};
    }

private:
    std::vector<ResourceData> _resourcesData;
};

}  // namespace game::WalletService
