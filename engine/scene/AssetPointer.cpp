/*
 * Keeps a program-wide table from an asset's address to the id it was read by; RememberAssetId
 * fills it, and AssetIdOf looks an address up and drops the entry if its asset is gone.
 */
#include "engine/scene/AssetPointer.h"

#include <unordered_map>

namespace engine::detail {
namespace {

struct Remembered {
    // Weak, so remembering an id does not keep the asset alive.
    std::weak_ptr<void> asset;
    std::string id;
};

std::unordered_map<const void*, Remembered>& Ids() {
    static std::unordered_map<const void*, Remembered> ids;
    return ids;
}

}  // namespace

void RememberAssetId(const std::shared_ptr<void>& asset, const std::string& id) {
    Ids()[asset.get()] = {asset, id};
}

std::optional<std::string> AssetIdOf(const void* asset) {
    auto it = Ids().find(asset);
    if (it == Ids().end()) return std::nullopt;
    // A freed asset's address may belong to something else now.
    if (it->second.asset.lock().get() != asset) {
        Ids().erase(it);
        return std::nullopt;
    }
    return it->second.id;
}

}  // namespace engine::detail
