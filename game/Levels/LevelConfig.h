/*
 * Carries the authored settings that CookingGameController reads when a level starts and ends.
 * Recipe pages are reached by an index from 0 through GetRecipe, with PagesAmount as the bound.
 */
#pragma once
// One level's configuration: step mode, analytics name, clock limit and recipe pages.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetRef.h"

namespace game::Levels {

class LevelConfig {
public:
    // When true, an item's CanBeStarted opens its step and a completed finish group ends the
    // level; when false, stepId and the step counter decide both.
    bool UseDependenciesLogic = false;
    std::string AnalyticLevelName;
    float SecondsLimit = 300.0f;
    std::vector<engine::AssetRef<engine::Sprite>> _recipePages;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("UseDependenciesLogic", &LevelConfig::UseDependenciesLogic),
                          engine::Field("AnalyticLevelName", &LevelConfig::AnalyticLevelName),
                          engine::Field("SecondsLimit", &LevelConfig::SecondsLimit),
                          engine::Field("_recipePages", &LevelConfig::_recipePages)};
    }

    // Throws ArgumentOutOfRangeException outside 0..PagesAmount()-1.
    const engine::AssetRef<engine::Sprite>& GetRecipe(int pageIndex) const;
    int PagesAmount() const { return static_cast<int>(_recipePages.size()); }
};

}  // namespace game::Levels
