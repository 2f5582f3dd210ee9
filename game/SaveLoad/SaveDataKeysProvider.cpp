/*
 * Builds a fixed table from record type to save key and answers lookups from it by linear search.
 * The key becomes the save's file name, so after renaming a listed class its existing saves are no
 * longer found.
 */
#include "game/SaveLoad/SaveDataKeysProvider.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::SaveLoad {
namespace {

template <class... Records>
std::vector<std::pair<std::type_index, std::string>> KeysByClassName() {
    return {{std::type_index(typeid(Records)), engine::ShortTypeName(engine::TypeName<Records>())}...};
}

}  // namespace

// A new record type must be added to this list, or ProvideFor throws for it and it can be neither
// saved nor loaded.
SaveDataKeysProvider::SaveDataKeysProvider()
    : _map(
          KeysByClassName<Levels::ProgressData, Tutorials::TutorialData, ReviewRequest::ReviewData,
                          Settings::SettingsData, Community::CommunityData, WalletService::ResourcesData>()) {
}

std::string SaveDataKeysProvider::ProvideFor(const std::type_info& type) const {
    for (const auto& [recordType, key] : _map)
        if (recordType == type) return key;
    throw engine::KeyNotFoundException("There is no save key for the type '" + engine::Demangle(type.name()) +
                                       "'.");
}

std::vector<std::string> SaveDataKeysProvider::ProvideAll() const {
    std::vector<std::string> keys;
    for (const auto& entry : _map)
        keys.push_back(entry.second);
    return keys;
}

}  // namespace game::SaveLoad
