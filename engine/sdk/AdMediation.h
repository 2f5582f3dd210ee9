#pragma once
// The ad-mediation SDK as the game sees it: one rewarded unit and one banner, each addressed by its
// ad unit id. Every result arrives later as a notification on the main thread, never inside the call
// that asked for it.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine::sdk {

// Error codes the mediation SDK reports with a failed load or display.
namespace AdErrorCode {
inline constexpr int NetworkError = -1000;
inline constexpr int NoFill = 204;
inline constexpr int AdLoadFailed = -5001;
inline constexpr int InvalidAdUnitId = -5603;
}  // namespace AdErrorCode

struct AdError {
    int code = 0;
    std::string message;
};

// What the SDK knows about one ad: the unit it belongs to, its format ("REWARDED", "BANNER"), the
// network that filled it, the placement it was shown for and what it earned (in US dollars).
struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter };

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the SDK; SdkInitialized follows. The SDK key is part of the SDK's own settings.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewarded(std::string_view adUnitId) = 0;
    virtual bool IsRewardedReady(std::string_view adUnitId) const = 0;
    // Shows the loaded rewarded ad; an ad that is not ready reports RewardedDisplayFailed.
    virtual void ShowRewarded(std::string_view adUnitId) = 0;

    // Creates the banner hidden and starts loading it.
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void LoadBanner(std::string_view adUnitId) = 0;
    // Showing a banner that has not loaded yet makes it visible once it loads.
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    Event<> SdkInitialized;

    Event<const AdInfo&> RewardedLoaded;
    Event<const std::string&, const AdError&> RewardedLoadFailed;  // ad unit id, error
    Event<const AdInfo&> RewardedDisplayed;
    Event<const AdInfo&, const AdError&> RewardedDisplayFailed;
    Event<const AdInfo&> RewardedClicked;
    Event<const AdInfo&> RewardedHidden;
    Event<const AdInfo&> RewardedRevenuePaid;
    Event<const AdInfo&, const AdReward&> RewardedReceivedReward;

    Event<const AdInfo&> BannerLoaded;
    Event<const std::string&, const AdError&> BannerLoadFailed;
};

}  // namespace engine::sdk
