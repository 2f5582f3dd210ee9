#pragma once
// Log lines of the publisher SDK, behind its prefix ("VirelSDK: ...").
#include <string_view>

#include "engine/core/Log.h"

namespace game::VirelSDK::Utils::DebugUtils {

inline constexpr std::string_view Tag = "VirelSDK";

inline void DebugLog(std::string_view text) {
    engine::Log::Info(Tag, text);
}
inline void DebugLogError(std::string_view text) {
    engine::Log::Error(Tag, text);
}

}  // namespace game::VirelSDK::Utils::DebugUtils
