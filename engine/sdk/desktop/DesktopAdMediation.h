#pragma once
// The desktop stand-in of the ad-mediation SDK. Loads take a moment and succeed (or all fail, to try
// the game's retry path); a rewarded ad is an overlay that counts down and then grants its reward;
// the banner is a bar that the presenter draws while it is loaded and wanted.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine::sdk {

struct DesktopAdSettings {
    std::string sdkKey;
    bool failLoads = false;  // every load fails with failCode
    int failCode = AdErrorCode::NoFill;
    float initSeconds = 0.25f;
    float loadSeconds = 0.5f;
    float rewardedSeconds = 3.0f;
    double revenuePerImpression = 0.01;  // US dollars, reported with every rewarded impression
};

class DesktopAdMediation : public IAdMediation {
public:
    // Shown when the game asks to show a rewarded ad that is not loaded.
    static constexpr int NotReadyCode = -24;
    static constexpr const char* NetworkName = "Desktop";

    DesktopAdMediation(World& world, std::shared_ptr<IAdPresenter> presenter, DesktopAdSettings settings);

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void LoadRewarded(std::string_view adUnitId) override;
    bool IsRewardedReady(std::string_view adUnitId) const override;
    void ShowRewarded(std::string_view adUnitId) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void LoadBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;

    const DesktopAdSettings& Settings() const { return _settings; }
    DesktopAdSettings& Settings() { return _settings; }

private:
    struct Unit {
        std::string adUnitId;
        bool loading = false;
        bool loaded = false;
        uint64_t generation = 0;  // a load started for an earlier unit id is dropped
    };
    AdInfo InfoFor(const Unit& unit, const char* format) const;
    void ResetUnit(Unit& unit, std::string_view adUnitId);
    // Loads the unit after a moment; calls done with no error when it loaded.
    void StartLoad(Unit& unit, std::function<void(const AdError*)> done);
    void FinishRewarded();

    std::shared_ptr<IAdPresenter> _presenter;
    DesktopAdSettings _settings;
    SdkScheduler _scheduler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _initializing = false;
    bool _initialized = false;
    Unit _rewarded;
    bool _rewardedShowing = false;
    Unit _banner;
    bool _bannerCreated = false;
    bool _bannerWanted = false;
};

}  // namespace engine::sdk
