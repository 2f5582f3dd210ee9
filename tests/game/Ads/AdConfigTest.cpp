/*
 * Loads the ad configuration from a folder and checks its values and its errors. The first test
 * reads the default content folder, while the others write their own file into a temporary one, so
 * they don't depend on the real settings.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/Ads/AdConfig.h"
#include "support/TempFolder.h"

namespace {

using game::Ads::AdConfig;
using game::Ads::LoadAdConfig;

TEST(AdConfig, TheShippedConfigurationNamesEveryUnitAndTheKey) {
    AdConfig config = LoadAdConfig(COOKING_DEFAULT_CONTENT_DIR);
    EXPECT_TRUE(config.SkipAdsInEditor);
    EXPECT_FALSE(config.GetSdkKey().empty());
    EXPECT_FALSE(config.GetRewardedAdUnitId().empty());
    EXPECT_FALSE(config.GetBannerAdUnitId().empty());
    // Catches one identifier pasted into both fields, which the checks for empty values would let
    // through.
    EXPECT_NE(config.GetRewardedAdUnitId(), config.GetBannerAdUnitId());
}

TEST(AdConfig, ReadsTheUnitsOfTheBuildsPlatform) {
    testsupport::TempFolder content;
    // Both platforms' identifiers are present and all differ, so picking the wrong one shows up.
    content.Write(game::Ads::AdConfigFile, R"({"SkipAdsInEditor": false, "_sdkKey": "key",
        "_androidRewardedAdUnitId": "ra", "_iosRewardedAdUnitId": "ri",
        "_androidBannerAdUnitId": "ba", "_iosBannerAdUnitId": "bi"})");
    AdConfig config = LoadAdConfig(content.Path());
    EXPECT_FALSE(config.SkipAdsInEditor);
    EXPECT_EQ(config.GetSdkKey(), "key");
#if defined(__APPLE__)
    // __APPLE__ is also defined on macOS, so a desktop build there expects the iOS identifiers
    // too.
    EXPECT_EQ(config.GetRewardedAdUnitId(), "ri");
    EXPECT_EQ(config.GetBannerAdUnitId(), "bi");
#else
    EXPECT_EQ(config.GetRewardedAdUnitId(), "ra");
    EXPECT_EQ(config.GetBannerAdUnitId(), "ba");
#endif
}

TEST(AdConfig, BadFilesAreReportedWithTheFileAndTheField) {
    struct Case {
        const char* text;  // null: no file
        const char* expected;
    };
    // The last case ends in "ID" where the field ends in "Id": an unknown name has to be reported,
    // not skipped.
    for (const Case& c : {Case{nullptr, "cannot be read"}, Case{"{", "not valid JSON"},
                          Case{R"({"SkipAdsInEditor": "yes"})", "SkipAdsInEditor"},
                          Case{R"({"_androidRewardedAdUnitID": "x"})", "_androidRewardedAdUnitID"}}) {
        testsupport::TempFolder content;
        // With a null text nothing is written, and the empty folder stands for the missing file.
        if (c.text) content.Write(game::Ads::AdConfigFile, c.text);
        try {
            LoadAdConfig(content.Path());
            ADD_FAILURE() << "no error for " << (c.text ? c.text : "a missing file");
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("ad-config.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
