#pragma once
// Push messages of the app-analytics SDK: the permission request, the device's registration token and
// received messages. Notifications arrive on the main thread.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {

struct TokenReceivedEventArgs {
    std::string token;
};

// The visible part of a push message; data-only messages have none.
struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    std::string from;
    std::optional<PushNotification> notification;
    std::map<std::string, std::string> data;
};

struct MessageReceivedEventArgs {
    PushMessage message;
};

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    // Asks the player once; the answer is the SDK's business.
    virtual void RequestNotificationPermission() = 0;

    Event<const TokenReceivedEventArgs&> TokenReceived;
    Event<const MessageReceivedEventArgs&> MessageReceived;
};

}  // namespace engine::sdk
