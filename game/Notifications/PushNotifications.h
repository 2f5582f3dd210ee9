#pragma once
// Hooks the game up to push messages once app analytics can be used: asks the player's permission,
// then logs the registration token's arrival (never the token) and every message received. Lines
// begin with "[Messaging] ".
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/sdk/PushMessaging.h"
#include "engine/tasks/Task.h"
#include "game/Analytics/AnalyticsManager.h"

namespace game::Notifications {

class PushNotifications : public engine::Component {
public:
    engine::Handle<Analytics::AnalyticsManager> _analyticsManager;  // the scene's manager

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_analyticsManager", &PushNotifications::_analyticsManager)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnTokenReceived(const engine::sdk::TokenReceivedEventArgs& token);
    void OnMessageReceived(const engine::sdk::MessageReceivedEventArgs& message);

    // Waiting for app analytics, or listening.
    bool IsListening() const { return _listening; }

private:
    // Belongs to this component: a component destroyed while it waits never subscribes.
    engine::Task<> ListenOnceAppAnalyticsIsUp();
    void StartListening();

    std::shared_ptr<engine::sdk::IPushMessaging> _push;
    bool _listening = false;
};

}  // namespace game::Notifications
