/*
 * Fixes the SDK's version string as a compile-time constant for its includers.
 */
#pragma once
#include <string_view>

namespace game::VirelSDK::Core::Constants {

inline constexpr std::string_view SdkVersion = "1.0";

}  // namespace game::VirelSDK::Core::Constants
