/*
 * Drives an ad-mediation SDK through its events and turns them into tasks the game can await.
 * Initialize subscribes the handlers and starts the SDK; OnSdkInitialized then requests the first
 * rewarded ad and creates the banner. ShowRewarded and the rewarded handlers communicate through
 * _rewardedInProgress and _rewardedSuccess, which WaitForRewardedEnd watches. A rewarded ad that
 * closes or cannot be displayed leads to loading the next one, and failed loads go through
 * RetryLater.
 */
#include "game/Ads/AdService.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/HostInfo.h"
#include "engine/tasks/Waits.h"

namespace game::Ads {

using engine::sdk::AdError;
using engine::sdk::AdInfo;
using engine::sdk::AdReward;

AdService::AdService(engine::Container& container)
    : AdService(container.Resolve<AdConfig>(), container.ResolveShared<engine::sdk::IAdMediation>(),
                engine::sdk::IsEditor(container), engine::TaskOwner::Project(container)) {}

// The unit ids are read from _config, not from the moved-from parameter, so _config must stay
// declared before them.
AdService::AdService(AdConfig config, std::shared_ptr<engine::sdk::IAdMediation> mediation, bool isEditor,
                     engine::TaskOwner tasks)
    : _config(std::move(config)),
      _mediation(std::move(mediation)),
      _isEditor(isEditor),
      _tasks(std::move(tasks)),
      _rewardedAdUnitId(_config.GetRewardedAdUnitId()),
      _bannerAdUnitId(_config.GetBannerAdUnitId()) {}

float AdService::RetryDelaySeconds(int32_t failures) {
    // The clamp caps the wait: 1 failure gives 2 seconds, 6 give 64, and 7 or more still give 64.
    return std::exp2(static_cast<float>(std::clamp(failures, 0, 6)));
}

// The SDK is started at the call, whether or not the returned wait is ever started.
engine::Task<> AdService::Initialize() {
    // Subscribing comes first, so an event raised during the SDK's own Initialize call is not
    // missed.
    RegisterHandlers();
    _mediation->Initialize();
    return WaitForInitialization(engine::HandleOf(this));
}

void AdService::RegisterHandlers() {
    // A second Initialize must not subscribe again, or one failed load would count twice and start
    // two retries.
    if (!_subscriptions.empty()) return;
    auto& sdk = *_mediation;
    auto add = [this](auto& event, auto method) {
        _subscriptions.emplace_back(event, [this, method](const auto&... args) { (this->*method)(args...); });
    };
    add(sdk.RewardedLoaded, &AdService::OnRewardedLoaded);
    add(sdk.RewardedLoadFailed, &AdService::OnRewardedLoadFailed);
    add(sdk.RewardedHidden, &AdService::OnRewardedHidden);
    add(sdk.RewardedDisplayFailed, &AdService::OnRewardedDisplayFailed);
    add(sdk.RewardedReceivedReward, &AdService::OnRewardedReceivedReward);
    add(sdk.BannerLoaded, &AdService::OnBannerLoaded);
    add(sdk.BannerLoadFailed, &AdService::OnBannerLoadFailed);
    add(sdk.SdkInitialized, &AdService::OnSdkInitialized);
}

// The conditions capture a handle, so they are named before the wait (see engine/tasks/Waits.h).
engine::Task<> AdService::WaitForInitialization(engine::Handle<AdService> self) {
    // A vanished service also ends the wait, which would otherwise never finish.
    auto initialized = [self] { return !self || self->_isInitialized; };
    co_await engine::WaitUntil(initialized);
}

// The decision is taken at the call; the returned task only waits for the ad to end.
engine::Task<bool> AdService::ShowRewarded() {
    // Both flags are set before the SDK is called, so an event raised inside that call is not
    // overwritten.
    _rewardedInProgress = true;
    _rewardedSuccess = false;
    if (_isEditor && _config.SkipAdsInEditor) {
        _rewardedInProgress = false;
        _rewardedSuccess = true;
    } else if (_mediation->IsRewardedReady(_rewardedAdUnitId)) {
        _mediation->ShowRewarded(_rewardedAdUnitId);
    } else {
        // With no ad ready the wait's condition already holds, and the caller gets false.
        _rewardedInProgress = false;
        _rewardedSuccess = false;
    }
    return WaitForRewardedEnd(engine::HandleOf(this));
}

engine::Task<bool> AdService::WaitForRewardedEnd(engine::Handle<AdService> self) {
    auto ended = [self] { return !self || !self->_rewardedInProgress; };
    co_await engine::WaitUntil(ended);
    // A service that is gone gives false, as does an ad that ended without a reward.
    co_return self && self->_rewardedSuccess;
}

void AdService::ShowBanner() {
    // Remembered so that a banner which finishes loading later is shown by OnBannerLoaded.
    _bannerShouldBeShown = true;
    _mediation->ShowBanner(_bannerAdUnitId);
}

void AdService::HideBanner() {
    _bannerShouldBeShown = false;
    _mediation->HideBanner(_bannerAdUnitId);
}

void AdService::OnSdkInitialized() {
    _isInitialized = true;
    LoadRewarded();
    _mediation->CreateBanner(_bannerAdUnitId, engine::sdk::BannerPosition::BottomCenter);
}

void AdService::LoadRewarded() {
    _mediation->LoadRewarded(_rewardedAdUnitId);
}

void AdService::LoadBanner() {
    _mediation->LoadBanner(_bannerAdUnitId);
}

void AdService::OnRewardedLoaded(const AdInfo&) {
    _rewardedRetryAttempt = 0;
}

void AdService::OnRewardedLoadFailed(const std::string&, const AdError&) {
    // Incremented before use, so the first failure passes 1 and waits 2 seconds.
    RetryLater(++_rewardedRetryAttempt, &AdService::LoadRewarded);
}

void AdService::OnRewardedHidden(const AdInfo&) {
    _rewardedInProgress = false;
    LoadRewarded();
}

void AdService::OnRewardedDisplayFailed(const AdInfo&, const AdError&) {
    _rewardedInProgress = false;
    LoadRewarded();
}

void AdService::OnRewardedReceivedReward(const AdInfo&, const AdReward&) {
    // Only records the reward; the wait goes on until the ad is hidden or fails to display.
    _rewardedSuccess = true;
}

void AdService::OnBannerLoaded(const AdInfo&) {
    _bannerRetryAttempt = 0;
    // HideBanner may have been called while the load was running, so the latest wish decides.
    if (_bannerShouldBeShown) _mediation->ShowBanner(_bannerAdUnitId);
}

void AdService::OnBannerLoadFailed(const std::string&, const AdError&) {
    RetryLater(++_bannerRetryAttempt, &AdService::LoadBanner);
}

void AdService::RetryLater(int32_t failures, void (AdService::*load)()) {
    engine::StartTask(_tasks, LoadAfter(engine::HandleOf(this), RetryDelaySeconds(failures), load),
                      "AdService retry");
}

engine::Task<> AdService::LoadAfter(engine::Handle<AdService> self, float seconds,
                                    void (AdService::*load)()) {
    auto delay = engine::DelayScaled(seconds);
    co_await delay;
    // The service may have been destroyed during the delay, so the handle is resolved only now.
    if (AdService* service = self.Get()) (service->*load)();
}

}  // namespace game::Ads
