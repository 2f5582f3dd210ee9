/*
 * Matches the configured start moments against the creation and first-frame callbacks and calls
 * Init on the services that are due. Construct has to run before them: a service that is still
 * null is skipped silently.
 */
#include "game/VirelSDK/Core/VirelSDKInitialization.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/VirelSDK/Analytics/Analytics.h"
#include "game/VirelSDK/Integrations/SocialSdkInit.h"

namespace game::VirelSDK::Core {

void VirelSDKInitialization::Construct(engine::Container& container) {
    _analytics = container.ResolveShared<Analytics::Analytics>();
    _socialSdkInit = container.ResolveShared<Integrations::SocialSdkInit>();
}

void VirelSDKInitialization::OnCreate() {
    Owner().MarkPersistent();
    StartThoseDue(Enums::InitType::OnAwake);
}

void VirelSDKInitialization::OnFirstFrame() {
    StartThoseDue(Enums::InitType::OnStart);
}

// Manual equals neither moment passed in, so such a service is not started from here. When both
// are due together, analytics starts first.
void VirelSDKInitialization::StartThoseDue(Enums::InitType moment) {
    if (initAnalytics == moment && _analytics) _analytics->Init();
    if (initSocialSdk == moment && _socialSdkInit) _socialSdkInit->Init();
}

}  // namespace game::VirelSDK::Core

ENGINE_REGISTER_COMPONENT(game::VirelSDK::Core::VirelSDKInitialization, "VirelSDKInitialization")
