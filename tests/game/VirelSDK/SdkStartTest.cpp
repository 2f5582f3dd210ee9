/*
 * Checks when the SDKs start and what happens once the social SDK answers. The first group drives
 * SocialSdkInit directly, with the fake's CompleteInit and SetGameShown standing in for the SDK's
 * later callbacks. The second group binds the services in a world's project container and lets a
 * VirelSDKInitialization component start them at creation, at the first frame, or not at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/sdk/fakes/FakeAdMediation.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "engine/sdk/fakes/FakeSocialSdk.h"
#include "game/VirelSDK/Analytics/Analytics.h"
#include "game/VirelSDK/Core/VirelSDKInitialization.h"
#include "game/VirelSDK/Integrations/SocialSdkInit.h"

namespace {

using namespace engine::sdk;
using game::VirelSDK::Core::VirelSDKInitialization;
using game::VirelSDK::Enums::InitType;
using game::VirelSDK::Integrations::SocialSdkInit;

TEST(SocialSdkInit, StartsTheSdkThenReportsTheActivationWhenItIsUp) {
    engine::Time time;
    auto social = std::make_shared<FakeSocialSdk>();
    SocialSdkInit init(social, time);
    engine::LogCapture log;
    init.Init();
    EXPECT_EQ(social->initCalls, 1);
    // Starting and being up are separate moments: activation may be reported only after the SDK
    // has called back with success.
    EXPECT_EQ(social->activations, 0);
    EXPECT_TRUE(log.Contains("started"));
    social->CompleteInit(true);
    EXPECT_EQ(social->activations, 1);
    EXPECT_TRUE(log.Contains("finished"));

    // With the SDK already up there is no callback to wait for, so the activation is reported
    // within this call and the count reaches 2 without another CompleteInit.
    init.Init();
    EXPECT_EQ(social->initCalls, 1) << "already up: not started again";
    EXPECT_EQ(social->activations, 2);
    EXPECT_TRUE(log.Contains("already initialized"));
}

TEST(SocialSdkInit, FailedInitialisationIsOnlyLogged) {
    engine::Time time;
    auto social = std::make_shared<FakeSocialSdk>();
    SocialSdkInit init(social, time);
    engine::LogCapture log;
    init.Init();
    social->CompleteInit(false);
    EXPECT_EQ(social->activations, 0);
    // The level is checked as well as the text: a failed start is logged as Info, not as an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "failed to initialize"));
}

TEST(SocialSdkInit, GameStandsStillWhileTheSdkCoversIt) {
    engine::Time time;
    auto social = std::make_shared<FakeSocialSdk>();
    SocialSdkInit init(social, time);
    init.Init();
    // Hiding the game sets the time scale to 0, which stops scaled game time; showing it again
    // brings back 1.
    social->SetGameShown(false);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    social->SetGameShown(true);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST(SocialSdkInit, CallbacksAfterItIsGoneDoNothing) {
    engine::Time time;
    auto social = std::make_shared<FakeSocialSdk>();
    auto init = std::make_unique<SocialSdkInit>(social, time);
    init->Init();
    // Destroyed between the start and the SDK's answer. The fake lives on and still delivers both
    // callbacks, which must not touch the destroyed object or the clock.
    init.reset();
    social->CompleteInit(true);
    social->SetGameShown(false);
    EXPECT_EQ(social->activations, 0);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

// A world whose project container holds the services the component starts. The fakes and
// adAnalytics stay reachable as members so that a test can see which of them has been started.
struct SdkStartWorld {
    engine::World world;
    std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
    std::shared_ptr<FakeGameAnalytics> gameAnalytics = std::make_shared<FakeGameAnalytics>();
    std::shared_ptr<FakeSocialSdk> social = std::make_shared<FakeSocialSdk>();
    std::shared_ptr<game::VirelSDK::Analytics::Analytics> adAnalytics;

    // The bindings are made in the constructor so that they are in place before Add activates a
    // component that needs them.
    SdkStartWorld() {
        auto& c = world.ProjectContainer();
        adAnalytics = std::make_shared<game::VirelSDK::Analytics::Analytics>(
            ads, gameAnalytics, std::make_shared<FakeAppAnalytics>(), social);
        c.BindInstance(adAnalytics);
        c.BindInstance(std::make_shared<SocialSdkInit>(social, world.GetTime()));
    }
    VirelSDKInitialization& Add(InitType social, InitType analytics) {
        auto& o = world.ActiveScene().CreateObject("VirelSDK");
        // The object is switched off while the component is added and its fields are set.
        // Otherwise the component would wake inside AddComponent and act on its default choices.
        // Switching it on again runs the OnAwake part before Add returns.
        o.SetActive(false);
        auto& init = o.AddComponent<VirelSDKInitialization>();
        init.initSocialSdk = social;
        init.initAnalytics = analytics;
        o.SetActive(true);
        return init;
    }
};

TEST(VirelSDKInitialization, EachPartStartsAtTheMomentItNames) {
    SdkStartWorld w;
    auto& init = w.Add(InitType::OnAwake, InitType::OnStart);
    EXPECT_EQ(w.social->initCalls, 1) << "at creation";
    EXPECT_FALSE(w.adAnalytics->IsInitialized());
    // The first frame triggers the OnStart part. The social count must still be 1 afterwards, so
    // the part started at creation is not started again.
    w.world.RunFrames(1);
    EXPECT_TRUE(w.adAnalytics->IsInitialized()) << "at the first frame";
    EXPECT_EQ(w.social->initCalls, 1);
    // Add created the object in the active scene, so finding it in a persistent one shows that the
    // component moved its owner there.
    EXPECT_TRUE(init.Owner().GetScene().IsPersistent());
}

TEST(VirelSDKInitialization, AnalyticsAtCreationAndSocialAtTheFirstFrame) {
    SdkStartWorld w;
    w.Add(InitType::OnStart, InitType::OnAwake);
    EXPECT_TRUE(w.adAnalytics->IsInitialized());
    EXPECT_EQ(w.social->initCalls, 0);
    w.world.RunFrames(1);
    EXPECT_EQ(w.social->initCalls, 1);
}

TEST(VirelSDKInitialization, ManualStartsNothing) {
    SdkStartWorld w;
    w.Add(InitType::Manual, InitType::Manual);
    // Three frames go past both automatic moments, creation and first frame, so neither can still
    // be pending.
    w.world.RunFrames(3);
    EXPECT_EQ(w.social->initCalls, 0);
    EXPECT_FALSE(w.adAnalytics->IsInitialized());
}

}  // namespace
