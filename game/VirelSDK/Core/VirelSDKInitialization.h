#pragma once
// Starts the ad analytics and the social SDK at the moment the scene asks for: at creation, at the
// first frame, or never (the start-up sequence starts the social SDK in any case).
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/VirelSDK/Enums/InitType.h"

namespace game::VirelSDK::Analytics {
class Analytics;
}
namespace game::VirelSDK::Integrations {
class SocialSdkInit;
}

namespace game::VirelSDK::Core {

class VirelSDKInitialization : public engine::Component {
public:
    // Only initSocialSdk and initAnalytics are read; the use flags are kept for the scenes that set them.
    bool useAnalytics = true;
    bool useSocialSdk = true;
    Enums::InitType initSocialSdk = Enums::InitType::OnAwake;
    bool useAppAnalytics = true;
    Enums::InitType initAnalytics = Enums::InitType::OnAwake;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("useAnalytics", &VirelSDKInitialization::useAnalytics),
                          engine::Field("useSocialSdk", &VirelSDKInitialization::useSocialSdk),
                          engine::Field("initSocialSdk", &VirelSDKInitialization::initSocialSdk),
                          engine::Field("useAppAnalytics", &VirelSDKInitialization::useAppAnalytics),
                          engine::Field("initAnalytics", &VirelSDKInitialization::initAnalytics)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void StartThoseDue(Enums::InitType moment);

    std::shared_ptr<Analytics::Analytics> _analytics;
    std::shared_ptr<Integrations::SocialSdkInit> _socialSdkInit;
};

}  // namespace game::VirelSDK::Core
