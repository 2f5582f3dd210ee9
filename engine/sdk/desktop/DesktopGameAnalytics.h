#pragma once
// The desktop stand-in of the game-analytics SDK: every call goes to the event journal. The remote
// configuration is read from remote-config.json in the data folder when there is one, else from the
// content's config/remote-config.json. With no network to wait for it is ready as soon as Initialize
// returns; readySeconds delays it, to exercise the game's waiting path as on a device.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/EventJournal.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine::sdk {

struct RemoteConfigLocation {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    float readySeconds = 0.0f;

    // The file that will be read: the data folder's override if present, else the content default.
    std::filesystem::path Resolve() const;
};

class DesktopGameAnalytics : public IGameAnalytics {
public:
    DesktopGameAnalytics(World& world, std::shared_ptr<EventJournal> journal,
                         RemoteConfigLocation remoteConfig);

    void Initialize() override;
    void NewDesignEvent(std::string_view eventId, const EventFields& customFields) override;
    void NewProgressionEvent(ProgressionStatus status, std::string_view part1,
                             std::string_view part2) override;
    void NewAdEvent(const AdEvent& event) override;
    void NewResourceEvent(const ResourceEvent& event) override;
    void StartTimer(std::string_view name) override;
    int64_t StopTimer(std::string_view name) override;
    void PauseTimer(std::string_view name) override;
    void ResumeTimer(std::string_view name) override;
    void AttachAdRevenueHook(std::shared_ptr<IAdMediation> mediation) override;
    bool IsRemoteConfigsReady() const override { return _remoteConfigsReady; }
    std::string GetRemoteConfigsContentAsString() const override { return _remoteConfigs; }

private:
    struct Timer {
        double counted = 0;                  // seconds before the current run
        std::optional<double> runningSince;  // scheduler time, while running
    };
    void LoadRemoteConfigs();

    std::shared_ptr<EventJournal> _journal;
    RemoteConfigLocation _remoteConfigLocation;
    SdkScheduler _scheduler;
    bool _initialized = false;
    bool _remoteConfigsReady = false;
    std::string _remoteConfigs = "{}";
    std::map<std::string, Timer, std::less<>> _timers;
    // Declared before the subscriptions so that the mediation outlives them.
    std::vector<std::shared_ptr<IAdMediation>> _revenueSources;
    std::vector<ScopedSubscription> _revenueSubscriptions;
};

}  // namespace engine::sdk
