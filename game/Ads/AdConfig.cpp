#include "game/Ads/AdConfig.h"

#include <fstream>

#include "engine/core/JsonCodec.h"
#include "engine/scene/Assets.h"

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

namespace {

// Strict: a key the configuration does not declare is a typo. Throws FieldError.
AdConfig ReadAdConfig(const engine::Json& json) {
    AdConfig config;
    engine::JsonReadContext context;
    context.strict = true;
    engine::FromJson(json, config, context);
    return config;
}

// The file keeps its plain form (the fields at the top level), so that LoadAdConfig and the content
// that names the file read the same one.
std::shared_ptr<AdConfig> LoadAdConfigAsset(engine::AssetLoadContext& ctx) {
    return std::make_shared<AdConfig>(ReadAdConfig(ctx.ReadJson()));
}

}  // namespace

AdConfig LoadAdConfig(const std::filesystem::path& contentFolder) {
    const auto file = contentFolder / AdConfigFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::Error(file.string() + ": cannot be read");
    engine::Json json = engine::Json::parse(in, nullptr, false);
    if (json.is_discarded()) throw engine::Error(file.string() + ": not valid JSON");
    try {
        return ReadAdConfig(json);
    } catch (const engine::FieldError& e) {
        throw engine::Error(file.string() + ": " + e.what());
    }
}

}  // namespace game::Ads

ENGINE_REGISTER_ASSET_LOADER(game::Ads::AdConfig, game::Ads::LoadAdConfigAsset)
