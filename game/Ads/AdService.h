#pragma once
// The one facade over the ad-mediation SDK. Keeps one rewarded ad loaded and one banner created at
// the bottom centre; a failed load is tried again after 2, 4, 8, 16, 32 and then 64 seconds of game
// time (standing still while the game is paused), without end, each unit counting its own failures.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/sdk/AdMediation.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Ads/AdConfig.h"
#include "game/Ads/IAdService.h"

namespace game::Ads {

class AdService : public IAdService, public engine::Trackable {
public:
    // Resolves AdConfig, the ad-mediation SDK and the task scheduler (installed before).
    explicit AdService(engine::Container& container);
    AdService(AdConfig config, std::shared_ptr<engine::sdk::IAdMediation> mediation, bool isEditor,
              engine::TaskOwner tasks);

    engine::Task<> Initialize() override;
    engine::Task<bool> ShowRewarded() override;
    void ShowBanner() override;
    void HideBanner() override;

    // Seconds to wait after this many failed loads in a row (1 or more).
    static float RetryDelaySeconds(int32_t failures);

private:
    void RegisterHandlers();
    void OnSdkInitialized();
    void OnRewardedLoaded(const engine::sdk::AdInfo&);
    void OnRewardedLoadFailed(const std::string&, const engine::sdk::AdError&);
    void OnRewardedHidden(const engine::sdk::AdInfo&);
    void OnRewardedDisplayFailed(const engine::sdk::AdInfo&, const engine::sdk::AdError&);
    void OnRewardedReceivedReward(const engine::sdk::AdInfo&, const engine::sdk::AdReward&);
    void OnBannerLoaded(const engine::sdk::AdInfo&);
    void OnBannerLoadFailed(const std::string&, const engine::sdk::AdError&);
    void LoadRewarded();
    void LoadBanner();
    void RetryLater(int32_t failures, void (AdService::*load)());

    // The waits hold a handle, not the service: they end quietly if it is gone.
    static engine::Task<> WaitForInitialization(engine::Handle<AdService> self);
    static engine::Task<bool> WaitForRewardedEnd(engine::Handle<AdService> self);
    static engine::Task<> LoadAfter(engine::Handle<AdService> self, float seconds, void (AdService::*load)());

    AdConfig _config;
    std::shared_ptr<engine::sdk::IAdMediation> _mediation;
    bool _isEditor;
    engine::TaskOwner _tasks;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    bool _isInitialized = false;
    bool _rewardedInProgress = false;
    bool _rewardedSuccess = false;
    int32_t _rewardedRetryAttempt = 0;
    int32_t _bannerRetryAttempt = 0;
    bool _bannerShouldBeShown = false;
    // After _mediation: released first, while the SDK's events still exist.
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace game::Ads
