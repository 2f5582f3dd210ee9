#pragma once
// A scripted ad-mediation SDK for tests: it records what the game asks for and raises a notification
// only when the test says so.
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"

namespace engine::sdk {

class FakeAdMediation : public IAdMediation {
public:
    // --- what the game asked for ---
    int initializeCalls = 0;
    std::vector<std::string> rewardedLoads;  // one entry per LoadRewarded, the ad unit id
    std::vector<std::string> rewardedShows;
    std::optional<std::string> createdBanner;
    std::vector<std::string> bannerLoads;  // CreateBanner's own load included
    int bannerShowCalls = 0;
    int bannerHideCalls = 0;

    // --- state the SDK keeps ---
    bool initialized = false;
    bool rewardedReady = false;
    bool bannerLoaded = false;
    bool bannerVisible = false;  // the last show or hide request
    bool BannerOnScreen() const { return bannerLoaded && bannerVisible; }

    // What the notifications carry; the ad unit id is filled from the game's requests.
    AdInfo rewardedInfo{"", "REWARDED", "FakeNetwork", "", 0};
    AdInfo bannerInfo{"", "BANNER", "FakeNetwork", "", 0};

    void Initialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return initialized; }
    void LoadRewarded(std::string_view adUnitId) override {
        rewardedLoads.emplace_back(adUnitId);
        rewardedInfo.adUnitId = adUnitId;
    }
    bool IsRewardedReady(std::string_view) const override { return rewardedReady; }
    void ShowRewarded(std::string_view adUnitId) override {
        rewardedShows.emplace_back(adUnitId);
        rewardedReady = false;
    }
    void CreateBanner(std::string_view adUnitId, BannerPosition) override {
        createdBanner = std::string(adUnitId);
        bannerInfo.adUnitId = adUnitId;
        bannerLoads.emplace_back(adUnitId);
    }
    void LoadBanner(std::string_view adUnitId) override { bannerLoads.emplace_back(adUnitId); }
    void ShowBanner(std::string_view) override {
        ++bannerShowCalls;
        bannerVisible = true;
    }
    void HideBanner(std::string_view) override {
        ++bannerHideCalls;
        bannerVisible = false;
    }

    // --- scripting ---
    void CompleteInitialization() {
        initialized = true;
        SdkInitialized.Invoke();
    }
    void CompleteRewardedLoad() {
        rewardedReady = true;
        RewardedLoaded.Invoke(rewardedInfo);
    }
    void FailRewardedLoad(int code = AdErrorCode::NoFill) {
        RewardedLoadFailed.Invoke(rewardedInfo.adUnitId, AdError{code, "scripted failure"});
    }
    void DisplayRewarded() { RewardedDisplayed.Invoke(rewardedInfo); }
    void ClickRewarded() { RewardedClicked.Invoke(rewardedInfo); }
    void PayRewardedRevenue(double revenue) {
        AdInfo info = rewardedInfo;
        info.revenue = revenue;
        RewardedRevenuePaid.Invoke(info);
    }
    void GrantReward() { RewardedReceivedReward.Invoke(rewardedInfo, AdReward{"reward", 1}); }
    void HideRewarded() { RewardedHidden.Invoke(rewardedInfo); }
    void FailRewardedDisplay(int code) {
        RewardedDisplayFailed.Invoke(rewardedInfo, AdError{code, "scripted failure"});
    }
    void CompleteBannerLoad() {
        bannerLoaded = true;
        BannerLoaded.Invoke(bannerInfo);
    }
    void FailBannerLoad(int code = AdErrorCode::NoFill) {
        BannerLoadFailed.Invoke(bannerInfo.adUnitId, AdError{code, "scripted failure"});
    }
};

}  // namespace engine::sdk
