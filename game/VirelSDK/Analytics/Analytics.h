#pragma once
// Turns the ad-mediation SDK's notifications about rewarded ads into analytics: ad events timed with
// "adTimer" for game analytics, and each impression's revenue for the social SDK and app analytics.
// Its handlers run beside the ad service's own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/SocialSdk.h"

namespace game::VirelSDK::Analytics {

class Analytics {
public:
    static constexpr std::string_view AdTimerName = "adTimer";

    Analytics(std::shared_ptr<engine::sdk::IAdMediation> adMediation,
              std::shared_ptr<engine::sdk::IGameAnalytics> gameAnalytics,
              std::shared_ptr<engine::sdk::IAppAnalytics> appAnalytics,
              std::shared_ptr<engine::sdk::ISocialSdk> socialSdk);
    explicit Analytics(engine::Container& container);

    // Registers the handlers with the ad-mediation SDK; later calls do nothing.
    void Init();
    bool IsInitialized() const { return !_subscriptions.empty(); }

    static engine::sdk::AdErrorKind ConvertToAdError(int errorCode);

    void SendAdClickedEvent(engine::sdk::AdType adType, std::string_view networkName,
                            std::string_view placement);
    void SendAdClosedEvent(engine::sdk::AdType adType, std::string_view networkName,
                           std::string_view placement);
    void SendAdDisplayFailedEvent(engine::sdk::AdType adType, std::string_view networkName,
                                  std::string_view placement, engine::sdk::AdErrorKind error);
    void StartTimer();
    void ToggleAdTimer(bool hasFocus);
    void SendResourceEvent(engine::sdk::ResourceFlowType flowType, std::string_view currencyName,
                           float amount, std::string_view itemType, std::string_view itemId,
                           std::string_view levelOrder, std::string_view levelName);
    void ImpressionDataReadyEvent(const std::string& adUnitId, const engine::sdk::AdInfo& adInfo);

private:
    std::shared_ptr<engine::sdk::IAdMediation> _adMediation;
    std::shared_ptr<engine::sdk::IGameAnalytics> _gameAnalytics;
    std::shared_ptr<engine::sdk::IAppAnalytics> _appAnalytics;
    std::shared_ptr<engine::sdk::ISocialSdk> _socialSdk;
    // After the SDKs: released first, while the events they point into still exist.
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace game::VirelSDK::Analytics
