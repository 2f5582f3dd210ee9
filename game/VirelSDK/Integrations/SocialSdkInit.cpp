/*
 * Init reports the activation at once if the SDK is already up; otherwise it starts the SDK and
 * leaves the rest to two callbacks, one for the outcome and one for the game being hidden or
 * shown.
 */
#include "game/VirelSDK/Integrations/SocialSdkInit.h"

#include "engine/core/Log.h"

namespace game::VirelSDK::Integrations {

SocialSdkInit::SocialSdkInit(std::shared_ptr<engine::sdk::ISocialSdk> socialSdk, engine::Time& time)
    : _socialSdk(std::move(socialSdk)), _time(time) {}

void SocialSdkInit::Init() {
    if (_socialSdk->IsInitialized()) {
        _socialSdk->ActivateApp();
        engine::Log::Info("Social SDK is already initialized");
        return;
    }
    // The SDK calls back later; by then this starter may be gone with its container.
    auto self = engine::HandleOf(this);
    _socialSdk->Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
    engine::Log::Info("Social SDK initialization started");
}

void SocialSdkInit::InitCallback() {
    // Being called back does not by itself mean success, so the SDK's own state decides whether
    // the activation is reported.
    if (_socialSdk->IsInitialized()) {
        engine::Log::Info("Social SDK initialization finished");
        _socialSdk->ActivateApp();
    } else {
        engine::Log::Info("Social SDK failed to initialize");
    }
}

void SocialSdkInit::OnHideGame(bool isGameShown) {
    // The flag says whether the game is visible: true sets the scale to 1, false to 0.
    _time.SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace game::VirelSDK::Integrations
