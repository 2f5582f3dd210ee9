#pragma once
// The A/B-tested choices the remote configuration makes.
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::Analytics::AbTesting {

// When the (always empty) interstitial gate is tried.
enum class InterstitialType : int32_t { LevelStart = 0, BeforeFinalDish = 1 };

// Which level progress bar is drawn.
enum class ProgressBarType : int32_t { None = 0, StarPerTier = 1, SingleStar = 2, MarkPerTier = 3 };

}  // namespace game::Analytics::AbTesting

ENGINE_ENUM_NAMES(game::Analytics::AbTesting::InterstitialType, LevelStart, BeforeFinalDish)
ENGINE_ENUM_NAMES(game::Analytics::AbTesting::ProgressBarType, None, StarPerTier, SingleStar, MarkPerTier)
