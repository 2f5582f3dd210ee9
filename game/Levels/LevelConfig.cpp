#include "game/Levels/LevelConfig.h"

#include "engine/core/Errors.h"
#include "engine/scene/ConfigAsset.h"

namespace game::Levels {

const engine::AssetRef<engine::Sprite>& LevelConfig::GetRecipe(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= PagesAmount())
        throw engine::ArgumentOutOfRangeException(
            "index",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return _recipePages[static_cast<size_t>(pageIndex)];
}

}  // namespace game::Levels

ENGINE_REGISTER_CONFIG_ASSET(game::Levels::LevelConfig, "LevelConfig")
// A level's configuration holds its recipe pages, full-screen pictures: kept for the life of the
// catalogue like other configurations, every level played would keep its pages. It goes with the last
// scene that uses it instead, and is read anew when its level loads again.
[[maybe_unused]] static const bool levelConfigReleased =
    engine::AssetLoaders::ReleaseWhenUnused(typeid(game::Levels::LevelConfig));
