#pragma once
// The project's configuration installer: binds the level catalogue and the ad configuration, the
// assets named in content/config/data-installer.asset.json, as single shared instances.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "game/Ads/AdConfig.h"
#include "game/Levels/LevelsData.h"

namespace engine {
class Container;
}

namespace game {

class DataInstaller {
public:
    engine::AssetRef<Levels::LevelsData> _levelsData;
    engine::AssetRef<Ads::AdConfig> _adConfig;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_levelsData", &DataInstaller::_levelsData),
                          engine::Field("_adConfig", &DataInstaller::_adConfig)};
    }

    // Throws InvalidOperationException naming the asset that is not set.
    void InstallBindings(engine::Container& container) const;
};

}  // namespace game
