#pragma once
// When a part of the publisher SDK is started.
#include <cstdint>

#include "engine/core/Enum.h"

namespace game::VirelSDK::Enums {

enum class InitType : int32_t { OnAwake = 0, OnStart = 1, Manual = 2 };

}  // namespace game::VirelSDK::Enums

ENGINE_ENUM_NAMES(game::VirelSDK::Enums::InitType, OnAwake, OnStart, Manual)
