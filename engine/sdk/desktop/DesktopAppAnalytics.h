#pragma once
// The desktop stand-ins of the app-analytics SDK and its push messages: every call goes to the event
// journal. The dependency check passes a frame later. Once asked, the push service grants the
// permission and hands out a made-up registration token a moment later; desktop gets no messages.
#include <memory>

#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/EventJournal.h"
#include "engine/sdk/PushMessaging.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine::sdk {

class DesktopAppAnalytics : public IAppAnalytics {
public:
    DesktopAppAnalytics(World& world, std::shared_ptr<EventJournal> journal);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void ReportUncaughtExceptionsAsFatal() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    std::shared_ptr<EventJournal> _journal;
    SdkScheduler _scheduler;
};

class DesktopPushMessaging : public IPushMessaging {
public:
    DesktopPushMessaging(World& world, std::shared_ptr<EventJournal> journal, float tokenSeconds = 0.5f);

    void RequestNotificationPermission() override;

private:
    std::shared_ptr<EventJournal> _journal;
    SdkScheduler _scheduler;
    float _tokenSeconds;
    bool _tokenIssued = false;
};

}  // namespace engine::sdk
