/*
 * Plays an ad network with timers: requests set flags on a unit, and the scheduler reports the
 * outcome in a later frame through the events. Both ad formats load through StartLoad, which
 * decides between success and failure. A rewarded ad then goes from loaded to showing and ends in
 * FinishRewarded, while a banner is drawn once it is both loaded and wanted.
 */
#include "engine/sdk/desktop/DesktopAdMediation.h"

#include "engine/core/Log.h"

namespace engine::sdk {
namespace {
constexpr const char* Tag = "Ads";
}

DesktopAdMediation::DesktopAdMediation(World& world, std::shared_ptr<IAdPresenter> presenter,
                                       DesktopAdSettings settings)
    : _presenter(std::move(presenter)), _settings(std::move(settings)), _scheduler(world) {
    if (!_presenter) _presenter = std::make_shared<NullAdPresenter>(world);
}

void DesktopAdMediation::Initialize() {
    if (_initializing || _initialized) return;
    _initializing = true;
    if (_settings.sdkKey.empty()) Log::Warning(Tag, "No SDK key configured; the desktop ads run without one");
    Log::Info(Tag, _settings.failLoads ? "Initialising desktop ads (every load fails)"
                                       : "Initialising desktop ads");
    _scheduler.After(_settings.initSeconds, [this] {
        _initializing = false;
        _initialized = true;
        SdkInitialized.Invoke();
    });
}

AdInfo DesktopAdMediation::InfoFor(const Unit& unit, const char* format) const {
    return AdInfo{unit.adUnitId, format, NetworkName, "", 0};
}

// Raising the generation orphans a load still under way, whose callback compares the number it
// captured. Asking for rewarded unit A and then B takes the generation from 1 to 2, so A's
// callback finds 2 instead of 1 and reports nothing.
void DesktopAdMediation::ResetUnit(Unit& unit, std::string_view adUnitId) {
    unit.adUnitId = adUnitId;
    unit.loading = false;
    unit.loaded = false;
    ++unit.generation;
}

void DesktopAdMediation::StartLoad(Unit& unit, std::function<void(const AdError*)> done) {
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    _scheduler.After(_settings.loadSeconds,
                     [this, &unit, generation = unit.generation, done = std::move(done)] {
                         if (unit.generation != generation) return;
                         unit.loading = false;
                         AdError error;
                         // Checked when the load ends, not when it is requested. With the default
                         // times a load requested together with Initialize succeeds:
                         // initialisation is over at 0.25 s, the load at 0.5 s.
                         if (!_initialized)
                             error = AdError{AdErrorCode::AdLoadFailed, "the SDK is not initialised"};
                         else if (_settings.failLoads)
                             error = AdError{_settings.failCode, "desktop loads are set to fail"};
                         // Code 0 means loaded, so failCode must not be 0. Both flags are settled
                         // before done runs, which lets a failure handler start the next load at
                         // once.
                         unit.loaded = error.code == 0;
                         done(unit.loaded ? nullptr : &error);
                     });
}

void DesktopAdMediation::LoadRewarded(std::string_view adUnitId) {
    if (_rewarded.adUnitId != adUnitId) ResetUnit(_rewarded, adUnitId);
    StartLoad(_rewarded, [this](const AdError* error) {
        if (error)
            RewardedLoadFailed.Invoke(_rewarded.adUnitId, *error);
        else
            RewardedLoaded.Invoke(InfoFor(_rewarded, "REWARDED"));
    });
}

bool DesktopAdMediation::IsRewardedReady(std::string_view adUnitId) const {
    return _rewarded.loaded && !_rewardedShowing && _rewarded.adUnitId == adUnitId;
}

void DesktopAdMediation::ShowRewarded(std::string_view adUnitId) {
    AdInfo info = InfoFor(_rewarded, "REWARDED");
    if (!IsRewardedReady(adUnitId)) {
        info.adUnitId = adUnitId;
        _scheduler.After(0, [this, info] {
            RewardedDisplayFailed.Invoke(info, AdError{NotReadyCode, "no rewarded ad is ready"});
        });
        return;
    }
    // Clearing loaded lets the next ad load under the overlay; _rewardedShowing keeps that one
    // from being ready until this one ends.
    _rewarded.loaded = false;
    _rewardedShowing = true;
    Log::Info(Tag, "Showing a desktop rewarded ad");
    _scheduler.After(0, [this, info] {
        RewardedDisplayed.Invoke(info);
        AdInfo paid = info;
        paid.revenue = _settings.revenuePerImpression;
        RewardedRevenuePaid.Invoke(paid);
    });
    // The presenter is shared and may outlive this object, so its callback checks alive first.
    // Scheduler callbacks need no such check because they die with the scheduler.
    std::weak_ptr<bool> alive = _alive;
    _presenter->ShowRewardedOverlay(_settings.rewardedSeconds, [this, alive] {
        if (!alive.expired()) FinishRewarded();
    });
}

void DesktopAdMediation::FinishRewarded() {
    // Cleared before the events so that a handler can already show an ad loaded meanwhile.
    _rewardedShowing = false;
    AdInfo info = InfoFor(_rewarded, "REWARDED");
    RewardedReceivedReward.Invoke(info, AdReward{"reward", 1});
    RewardedHidden.Invoke(info);
}

void DesktopAdMediation::CreateBanner(std::string_view adUnitId, BannerPosition) {
    ResetUnit(_banner, adUnitId);
    _bannerCreated = true;
    _bannerWanted = false;
    _presenter->HideBanner();
    LoadBanner(adUnitId);
}

void DesktopAdMediation::LoadBanner(std::string_view adUnitId) {
    if (!_bannerCreated || _banner.adUnitId != adUnitId) return;
    StartLoad(_banner, [this](const AdError* error) {
        if (error) {
            BannerLoadFailed.Invoke(_banner.adUnitId, *error);
            return;
        }
        // ShowBanner may have been called while the load was still running.
        if (_bannerWanted) _presenter->ShowBanner();
        BannerLoaded.Invoke(InfoFor(_banner, "BANNER"));
    });
}

void DesktopAdMediation::ShowBanner(std::string_view adUnitId) {
    if (!_bannerCreated || _banner.adUnitId != adUnitId) return;
    _bannerWanted = true;
    if (_banner.loaded) _presenter->ShowBanner();
}

void DesktopAdMediation::HideBanner(std::string_view adUnitId) {
    if (!_bannerCreated || _banner.adUnitId != adUnitId) return;
    _bannerWanted = false;
    _presenter->HideBanner();
}

}  // namespace engine::sdk
