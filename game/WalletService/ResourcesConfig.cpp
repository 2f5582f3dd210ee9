/*
 * Finds a resource's row by scanning the table in order. The returned pointer aims into the
 * config's own vector, so it must not outlive it.
 */
#include "game/WalletService/ResourcesConfig.h"

#include "engine/scene/ConfigAsset.h"

namespace game::WalletService {

const ResourceData* ResourcesConfig::Get(ResourceType resourceType) const {
    for (const ResourceData& row : _resourcesData)
        if (row.Type == resourceType) return &row;
    return nullptr;
}

}  // namespace game::WalletService

ENGINE_REGISTER_CONFIG_ASSET(game::WalletService::ResourcesConfig, "ResourcesConfig")
