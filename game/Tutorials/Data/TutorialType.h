/*
 * Gives each tutorial kind a number and a registered name. BaseTutorial keys the saved completion
 * by kind, so existing entries should keep both.
 */
#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::Tutorials {

enum class TutorialType : int32_t {
    None = 0,
    Drag = 1,
    OpenRecipe = 2,
    CloseRecipe = 3,
    DragToRevealSprite = 4,
    Click = 5,
    Timer = 6,
    Spatula = 7,
    Swipe = 8,
    Draw = 9,
    Stretch = 10,
    Bake = 11,
    DistanceRollOverDough = 12,
    SwipesRollOver = 13,
    DistanceRollOverFlour = 14,
    Spoon = 15,
};

}  // namespace game::Tutorials

// Repeats the enumerators by hand, so a new kind has to be added here as well.
ENGINE_ENUM_NAMES(game::Tutorials::TutorialType, None, Drag, OpenRecipe, CloseRecipe, DragToRevealSprite,
                  Click, Timer, Spatula, Swipe, Draw, Stretch, Bake, DistanceRollOverDough, SwipesRollOver,
                  DistanceRollOverFlour, Spoon)
