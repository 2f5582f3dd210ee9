#pragma once
// Starts the social network's SDK, reports the app's activation to it and stands the game still
// (time scale 0) while that SDK covers the game. Safe to start more than once: once the SDK is up, a
// further Init only reports the activation again.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/sdk/SocialSdk.h"

namespace game::VirelSDK::Integrations {

class SocialSdkInit : public engine::Trackable {
public:
    SocialSdkInit(std::shared_ptr<engine::sdk::ISocialSdk> socialSdk, engine::Time& time);

    void Init();
    void InitCallback();
    void OnHideGame(bool isGameShown);

private:
    std::shared_ptr<engine::sdk::ISocialSdk> _socialSdk;
    engine::Time& _time;
};

}  // namespace game::VirelSDK::Integrations
