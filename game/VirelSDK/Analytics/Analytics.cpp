/*
 * Init subscribes to five rewarded-ad events of the mediation SDK, and the handlers turn them into
 * calls on the analytics SDKs. A displayed ad starts a named timer and a hidden one stops it, so
 * the Show event carries the elapsed time; clicks and display failures go out without one. Paid
 * revenue goes to the social SDK and app analytics, while game analytics gets the mediation object
 * to attach its own revenue hook. ToggleAdTimer and SendResourceEvent are not wired to these
 * events and wait for a caller.
 */
#include "game/VirelSDK/Analytics/Analytics.h"

#include "game/Analytics/AnalyticsEvents.h"

namespace game::VirelSDK::Analytics {

using engine::sdk::AdAction;
namespace AdErrorCode = engine::sdk::AdErrorCode;
using engine::sdk::AdErrorKind;
using engine::sdk::AdInfo;
using engine::sdk::AdType;
namespace GameEvents = ::game::Analytics::Events;

Analytics::Analytics(std::shared_ptr<engine::sdk::IAdMediation> adMediation,
                     std::shared_ptr<engine::sdk::IGameAnalytics> gameAnalytics,
                     std::shared_ptr<engine::sdk::IAppAnalytics> appAnalytics,
                     std::shared_ptr<engine::sdk::ISocialSdk> socialSdk)
    : _adMediation(std::move(adMediation)),
      _gameAnalytics(std::move(gameAnalytics)),
      _appAnalytics(std::move(appAnalytics)),
      _socialSdk(std::move(socialSdk)) {}

// Resolves the SDKs as shared instances and delegates, so this object holds a share in the
// mediation whose events it subscribes to.
Analytics::Analytics(engine::Container& container)
    : Analytics(container.ResolveShared<engine::sdk::IAdMediation>(),
                container.ResolveShared<engine::sdk::IGameAnalytics>(),
                container.ResolveShared<engine::sdk::IAppAnalytics>(),
                container.ResolveShared<engine::sdk::ISocialSdk>()) {}

void Analytics::Init() {
    // The subscription list doubles as the initialized flag. Without this check a second call
    // would add the handlers again and send each event twice.
    if (IsInitialized()) return;
    auto& ads = *_adMediation;
    // The lambdas hold a bare this. That works because the scoped subscriptions are members and
    // end together with this object.
    _subscriptions.emplace_back(ads.RewardedRevenuePaid, [this](const AdInfo& info) {
        ImpressionDataReadyEvent(info.adUnitId, info);
    });
    _subscriptions.emplace_back(ads.RewardedDisplayed, [this](const AdInfo&) { StartTimer(); });
    _subscriptions.emplace_back(ads.RewardedClicked, [this](const AdInfo& info) {
        SendAdClickedEvent(AdType::RewardedVideo, info.networkName, info.placement);
    });
    // The Show event is sent on hiding, not on display, because only then is the viewing time
    // known.
    _subscriptions.emplace_back(ads.RewardedHidden, [this](const AdInfo& info) {
        SendAdClosedEvent(AdType::RewardedVideo, info.networkName, info.placement);
    });
    _subscriptions.emplace_back(ads.RewardedDisplayFailed,
                                [this](const AdInfo& info, const engine::sdk::AdError& e) {
                                    SendAdDisplayFailedEvent(AdType::RewardedVideo, info.networkName,
                                                             info.placement, ConvertToAdError(e.code));
                                });
    _gameAnalytics->AttachAdRevenueHook(_adMediation);
}

// Maps the mediation's integer codes to the kinds sent with a failed show. AdLoadFailed, for
// example, becomes InternalError, and a code not listed here becomes Unknown instead of raising an
// error.
AdErrorKind Analytics::ConvertToAdError(int errorCode) {
    switch (errorCode) {
        case AdErrorCode::NetworkError:
            return AdErrorKind::Offline;
        case AdErrorCode::NoFill:
            return AdErrorKind::NoFill;
        case AdErrorCode::AdLoadFailed:
            return AdErrorKind::InternalError;
        case AdErrorCode::InvalidAdUnitId:
            return AdErrorKind::InvalidRequest;
        default:
            return AdErrorKind::Unknown;
    }
}

void Analytics::SendAdClickedEvent(AdType adType, std::string_view networkName, std::string_view placement) {
    // The two empty fields are the elapsed time and the error kind; a click has neither.
    _gameAnalytics->NewAdEvent(
        {AdAction::Clicked, adType, std::string(networkName), std::string(placement), {}, {}});
}

void Analytics::SendAdClosedEvent(AdType adType, std::string_view networkName, std::string_view placement) {
    // Ends the timer that StartTimer began under the same name and uses its reading as the event's
    // duration.
    const int64_t elapsed = _gameAnalytics->StopTimer(AdTimerName);
    _gameAnalytics->NewAdEvent(
        {AdAction::Show, adType, std::string(networkName), std::string(placement), elapsed, {}});
}

void Analytics::SendAdDisplayFailedEvent(AdType adType, std::string_view networkName,
                                         std::string_view placement, AdErrorKind error) {
    // The elapsed time stays empty here and the error kind is filled in, the reverse of a closed
    // ad.
    _gameAnalytics->NewAdEvent(
        {AdAction::FailedShow, adType, std::string(networkName), std::string(placement), {}, error});
}

void Analytics::StartTimer() {
    _gameAnalytics->StartTimer(AdTimerName);
}

// Pauses the ad timer when focus is lost and resumes it when focus returns. It uses the same timer
// name as the display and close handlers, so it acts on the ad being timed.
void Analytics::ToggleAdTimer(bool hasFocus) {
    if (hasFocus)
        _gameAnalytics->ResumeTimer(AdTimerName);
    else
        _gameAnalytics->PauseTimer(AdTimerName);
}

void Analytics::SendResourceEvent(engine::sdk::ResourceFlowType flowType, std::string_view currencyName,
                                  float amount, std::string_view itemType, std::string_view itemId,
                                  std::string_view levelOrder, std::string_view levelName) {
    engine::sdk::EventFields fields;
    // Empty level values are left out, not sent as blank strings: with order "3" and no name, the
    // event carries level_order alone.
    if (!levelOrder.empty()) fields.emplace_back("level_order", levelOrder);
    if (!levelName.empty()) fields.emplace_back("level_name", levelName);
    _gameAnalytics->NewResourceEvent({flowType, std::string(currencyName), amount, std::string(itemType),
                                      std::string(itemId), std::move(fields)});
}

// The ad unit id is not used. The social SDK takes the revenue as a float along with the ad
// format; app analytics takes it uncast, with the currency fixed to USD.
void Analytics::ImpressionDataReadyEvent(const std::string&, const AdInfo& adInfo) {
    _socialSdk->LogAppEvent(GameEvents::AdImpression, static_cast<float>(adInfo.revenue),
                            {{std::string(GameEvents::AdTypeParameter), adInfo.format}});
    _appAnalytics->LogEvent(
        engine::sdk::AppAnalyticsNames::AdImpressionEvent,
        {{std::string(engine::sdk::AppAnalyticsNames::CurrencyParameter), std::string("USD")},
         {std::string(engine::sdk::AppAnalyticsNames::ValueParameter), adInfo.revenue}});
}

}  // namespace game::VirelSDK::Analytics
