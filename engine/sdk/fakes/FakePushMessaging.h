/*
 * Counts the game's permission requests and lets a test raise the token and message events by
 * hand; a request raises nothing by itself, so the test decides whether a token follows.
 */
#pragma once
// A scripted push service for tests.
#include <string>

#include "engine/sdk/PushMessaging.h"

namespace engine::sdk {

class FakePushMessaging : public IPushMessaging {
public:
    int permissionRequests = 0;

    void RequestNotificationPermission() override { ++permissionRequests; }

    void RaiseToken(std::string token) { TokenReceived.Invoke(TokenReceivedEventArgs{std::move(token)}); }
    void RaiseMessage(PushMessage message) {
        MessageReceived.Invoke(MessageReceivedEventArgs{std::move(message)});
    }
};

}  // namespace engine::sdk
