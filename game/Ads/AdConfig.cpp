#include "game/Ads/AdConfig.h"

#include <fstream>

#include "engine/core/JsonCodec.h"

namespace game::Ads {
namespace {
#if defined(__APPLE__)
constexpr bool BuildForIos = true;
#else
constexpr bool BuildForIos = false;
#endif
}  // namespace

const std::string& AdConfig::GetRewardedAdUnitId() const {
    return BuildForIos ? _iosRewardedAdUnitId : _androidRewardedAdUnitId;
}

const std::string& AdConfig::GetBannerAdUnitId() const {
    return BuildForIos ? _iosBannerAdUnitId : _androidBannerAdUnitId;
}

// Kept to this one function so that the configuration-asset loader can take its place.
AdConfig LoadAdConfig(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / AdConfigFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::Error(file.string() + ": cannot be read");
    engine::Json json = engine::Json::parse(in, nullptr, false);
    if (json.is_discarded()) throw engine::Error(file.string() + ": not valid JSON");
    AdConfig config;
    engine::JsonReadContext context;
    context.strict = true;
    try {
        engine::FromJson(json, config, context);
    } catch (const engine::FieldError& e) {
        throw engine::Error(file.string() + ": " + e.what());
    }
    return config;
}

}  // namespace game::Ads
