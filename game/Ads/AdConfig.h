#pragma once
// The ad units and the SDK key, set in configuration (content/config/ad-config.json), never in code.
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"

namespace game::Ads {

class AdConfig {
public:
    // While running in the editor, a rewarded ad counts as watched without calling the SDK.
    bool SkipAdsInEditor = true;

    // The ids of the platform the build is for (desktop builds use the Android ones).
    const std::string& GetRewardedAdUnitId() const;
    const std::string& GetBannerAdUnitId() const;
    const std::string& GetSdkKey() const { return _sdkKey; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("SkipAdsInEditor", &AdConfig::SkipAdsInEditor),
                          engine::Field("_sdkKey", &AdConfig::_sdkKey),
                          engine::Field("_androidRewardedAdUnitId", &AdConfig::_androidRewardedAdUnitId),
                          engine::Field("_iosRewardedAdUnitId", &AdConfig::_iosRewardedAdUnitId),
                          engine::Field("_androidBannerAdUnitId", &AdConfig::_androidBannerAdUnitId),
                          engine::Field("_iosBannerAdUnitId", &AdConfig::_iosBannerAdUnitId)};
    }

private:
    std::string _sdkKey;
    std::string _androidRewardedAdUnitId;
    std::string _iosRewardedAdUnitId;
    std::string _androidBannerAdUnitId;
    std::string _iosBannerAdUnitId;
};

inline constexpr const char* AdConfigFile = "config/ad-config.json";

// Reads the ad configuration of a content folder. Throws engine::Error naming the file and the field
// when the file is missing or does not fit.
AdConfig LoadAdConfig(const std::filesystem::path& contentFolder);

}  // namespace game::Ads
