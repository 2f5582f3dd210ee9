#include "game/DataInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/ConfigAsset.h"

namespace game {
namespace {

// An asset left out of the file fails here, naming its type, rather than at its first use.
template <class T>
std::shared_ptr<T> Required(const engine::AssetRef<T>& asset) {
    (void)*asset;
    return asset.Shared();
}

}  // namespace

void DataInstaller::InstallBindings(engine::Container& container) const {
    container.BindInstance<Levels::LevelsData>(Required(_levelsData));
    container.BindInstance<Ads::AdConfig>(Required(_adConfig));
}

}  // namespace game

ENGINE_REGISTER_CONFIG_ASSET(game::DataInstaller, "DataInstaller")
