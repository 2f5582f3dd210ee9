#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::Audio {

// The fixed effects the game plays by name; a configuration asset maps each to its clips.
enum class AudioEffectId : int32_t {
    None = 0,
    OpenBook = 1,
    CloseBook = 2,
    FinishStars = 3,
    SmokeAnimation = 4,
    Coins = 5,
    Claps = 6,
};

}  // namespace game::Audio

ENGINE_ENUM_NAMES(game::Audio::AudioEffectId, None, OpenBook, CloseBook, FinishStars, SmokeAnimation, Coins,
                  Claps)
