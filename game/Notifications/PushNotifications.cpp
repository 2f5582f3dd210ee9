/*
 * Connects the push service to two logging handlers once app analytics is ready. OnCreate starts a
 * task that waits for the analytics manager and then calls StartListening, which asks for
 * permission and subscribes. OnDestroy removes the handlers, using _listening to tell whether the
 * subscription ever took place.
 */
#include "game/Notifications/PushNotifications.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Waits.h"

namespace game::Notifications {

void PushNotifications::Construct(engine::Container& container) {
    // Shared ownership keeps the service alive at least as long as this component holds it, so
    // OnDestroy can still unsubscribe through it.
    _push = container.ResolveShared<engine::sdk::IPushMessaging>();
}

void PushNotifications::OnCreate() {
    engine::StartTask(*this, ListenOnceAppAnalyticsIsUp(), "PushNotifications");
}

engine::Task<> PushNotifications::ListenOnceAppAnalyticsIsUp() {
    // Built before it is awaited: g++ 12 destroys the temporaries of a co_await expression twice.
    auto appAnalyticsUp = engine::WaitUntil([this] { return _analyticsManager->AppAnalyticsInitialized(); });
    co_await appAnalyticsUp;
    StartListening();
}

void PushNotifications::StartListening() {
    engine::Log::Info("[Messaging] App analytics is initialized, listening for push messages");
    _push->RequestNotificationPermission();
    _push->TokenReceived.Add(this, &PushNotifications::OnTokenReceived);
    _push->MessageReceived.Add(this, &PushNotifications::OnMessageReceived);
    // Set last, when both handlers are attached, since OnDestroy takes it to mean that there are
    // two subscriptions to remove.
    _listening = true;
}

void PushNotifications::OnDestroy() {
    // Still false if the component goes away during the wait, when nothing has been subscribed.
    if (!_listening) return;
    _push->TokenReceived.Remove(this, &PushNotifications::OnTokenReceived);
    _push->MessageReceived.Remove(this, &PushNotifications::OnMessageReceived);
    _listening = false;
}

void PushNotifications::OnTokenReceived(const engine::sdk::TokenReceivedEventArgs&) {
    // The token identifies the device: it is not written anywhere, the log included.
    engine::Log::Info("[Messaging] Received Registration Token");
}

void PushNotifications::OnMessageReceived(const engine::sdk::MessageReceivedEventArgs& args) {
    const auto& message = args.message;
    // Title and body live in the optional notification part, so this case must return before the
    // dereference below.
    if (!message.notification) {
        engine::Log::Info("[Messaging] Received a new message from: " + message.from +
                          " without a title or body");
        return;
    }
    engine::Log::Info("[Messaging] Received a new message from: " + message.from +
                      ". Message: " + message.notification->title + "\n" + message.notification->body);
}

}  // namespace game::Notifications

ENGINE_REGISTER_COMPONENT(game::Notifications::PushNotifications, "PushNotifications")
