#pragma once
// The desktop stand-in of the social SDK: initialisation succeeds a moment after it is asked for, the
// SDK never covers the game, and every call goes to the event journal.
#include <memory>

#include "engine/sdk/EventJournal.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SocialSdk.h"

namespace engine::sdk {

class DesktopSocialSdk : public ISocialSdk {
public:
    DesktopSocialSdk(World& world, std::shared_ptr<EventJournal> journal, float initSeconds = 0.25f);

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override;

private:
    std::shared_ptr<EventJournal> _journal;
    SdkScheduler _scheduler;
    float _initSeconds;
    bool _initialized = false;
};

}  // namespace engine::sdk
