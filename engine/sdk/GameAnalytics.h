#pragma once
// The game-analytics SDK: design, progression, ad and resource events, named timers, its own
// ad-revenue reporting and the remote configuration (one JSON object, available once ready).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/sdk/EventData.h"

namespace engine::sdk {

class IAdMediation;

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AdErrorKind { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class ResourceFlowType { Source, Sink };

struct AdEvent {
    AdAction action = AdAction::Show;
    AdType type = AdType::RewardedVideo;
    std::string networkName;
    std::string placement;
    std::optional<int64_t> duration;   // Show: what the ad's timer measured
    std::optional<AdErrorKind> error;  // FailedShow

    friend bool operator==(const AdEvent&, const AdEvent&) = default;
};

struct ResourceEvent {
    ResourceFlowType flow = ResourceFlowType::Source;
    std::string currency;
    float amount = 0;
    std::string itemType;
    std::string itemId;
    EventFields customFields;

    friend bool operator==(const ResourceEvent&, const ResourceEvent&) = default;
};

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;

    virtual void NewDesignEvent(std::string_view eventId, const EventFields& customFields = {}) = 0;
    // The progression path is "part1:part2".
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view part1,
                                     std::string_view part2) = 0;
    virtual void NewAdEvent(const AdEvent& event) = 0;
    virtual void NewResourceEvent(const ResourceEvent& event) = 0;

    // Named timers. StopTimer returns the running time in milliseconds (0 for an unknown timer) and
    // forgets the timer; a paused timer does not count.
    virtual void StartTimer(std::string_view name) = 0;
    virtual int64_t StopTimer(std::string_view name) = 0;
    virtual void PauseTimer(std::string_view name) = 0;
    virtual void ResumeTimer(std::string_view name) = 0;

    // The SDK reports the revenue of every ad impression of this mediation SDK on its own.
    virtual void AttachAdRevenueHook(std::shared_ptr<IAdMediation> mediation) = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    // The remote configuration as JSON text, as the service delivered it ("{}" before it is ready).
    virtual std::string GetRemoteConfigsContentAsString() const = 0;
};

}  // namespace engine::sdk

ENGINE_ENUM_NAMES(engine::sdk::ProgressionStatus, Start, Complete, Fail)
ENGINE_ENUM_NAMES(engine::sdk::AdAction, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)
ENGINE_ENUM_NAMES(engine::sdk::AdType, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner)
ENGINE_ENUM_NAMES(engine::sdk::AdErrorKind, Unknown, Offline, NoFill, InternalError, InvalidRequest,
                  UnableToPrecache)
ENGINE_ENUM_NAMES(engine::sdk::ResourceFlowType, Source, Sink)
