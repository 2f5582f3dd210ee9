#pragma once
// How many of the first levels open the recipe book by themselves.
#include <tuple>

#include "engine/core/Fields.h"

namespace game::Recipes {

class RecipeBookConfig {
public:
    int AutoHintLevelsCount = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("AutoHintLevelsCount", &RecipeBookConfig::AutoHintLevelsCount)};
    }
};

}  // namespace game::Recipes
