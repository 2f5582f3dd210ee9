/*
 * Tests the ad service against a fake SDK that answers when a test tells it to, so the order of
 * initialisation, loads, rewards and closing is fully controlled. The service and its tasks run on
 * a world whose frames are stepped by hand, which moves both retry delays and task completion. A
 * typical test initialises, triggers an SDK event, runs some frames and then looks at the task's
 * result or at the calls the fake recorded.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonCodec.h"
#include "engine/objects/World.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/fakes/FakeAdMediation.h"
#include "engine/tasks/Tasks.h"
#include "game/Ads/AdService.h"
#include "game/Ads/InterstitialController.h"

namespace {

using engine::sdk::FakeAdMediation;
using game::Ads::AdConfig;
using game::Ads::AdService;

constexpr float Step = 1.0f / 60.0f;

// Both platforms get the same identifiers, so the expectations hold wherever the tests are built.
AdConfig MakeConfig(bool skipAdsInEditor = true) {
    AdConfig config;
    engine::FromJson(engine::Json{{"SkipAdsInEditor", skipAdsInEditor},
                                  {"_androidRewardedAdUnitId", "rewarded"},
                                  {"_iosRewardedAdUnitId", "rewarded"},
                                  {"_androidBannerAdUnitId", "banner"},
                                  {"_iosBannerAdUnitId", "banner"}},
                     config);
    return config;
}

// The world is declared first and therefore destroyed last, after the service whose task owner
// refers to it.
struct AdServiceTest : ::testing::Test {
    engine::World world;
    std::shared_ptr<FakeAdMediation> sdk = std::make_shared<FakeAdMediation>();
    std::unique_ptr<AdService> service;

    void SetUp() override { Make(false); }
    // SetUp has already made a service outside the editor; calling this again replaces it but
    // keeps the same SDK and world.
    void Make(bool isEditor, bool skipAdsInEditor = true) {
        service = std::make_unique<AdService>(MakeConfig(skipAdsInEditor), sdk, isEditor,
                                              engine::TaskOwner::Project(world));
    }
    template <class T>
    engine::RunningTask<T> Start(engine::Task<T> task) {
        return engine::StartTask(engine::TaskOwner::Project(world), std::move(task));
    }
    // Leaves the service with its first rewarded load under way, which is why later tests count
    // two loads after a show. The ASSERT returns from this helper alone, not from the test that
    // called it.
    void Initialized() {
        auto init = Start(service->Initialize());
        sdk->CompleteInitialization();
        world.RunFrames(1, Step);
        ASSERT_TRUE(init.IsSucceeded());
    }
    // Runs `seconds` of frames and tells whether a new rewarded load was asked for by then.
    bool ReloadedWithin(float seconds, const std::vector<std::string>& loads) {
        const size_t before = loads.size();
        world.RunFrames(static_cast<int>(std::lround(seconds / Step)), Step);
        return loads.size() > before;
    }
};

TEST_F(AdServiceTest, InitialiseStartsTheSdkAndCompletesOnceItIsUp) {
    auto init = Start(service->Initialize());
    EXPECT_EQ(sdk->initializeCalls, 1);
    world.RunFrames(30, Step);
    EXPECT_FALSE(init.IsCompleted()) << "no time limit";
    EXPECT_TRUE(sdk->rewardedLoads.empty());

    // The loads start inside this call without a frame in between, while the waiting task needs
    // one more frame to finish.
    sdk->CompleteInitialization();
    EXPECT_EQ(sdk->rewardedLoads, (std::vector<std::string>{"rewarded"}));
    EXPECT_EQ(sdk->createdBanner, "banner");
    EXPECT_FALSE(sdk->bannerVisible) << "created hidden";
    world.RunFrames(1, Step);
    EXPECT_TRUE(init.IsSucceeded());
}

// The inner scope destroys the task before the SDK answers. The start and the loads after it must
// therefore hang on the call itself, not on anyone awaiting its task.
TEST_F(AdServiceTest, TheSdkStartsEvenWhenNobodyRunsTheReturnedTask) {
    { auto dropped = service->Initialize(); }
    EXPECT_EQ(sdk->initializeCalls, 1);
    sdk->CompleteInitialization();
    EXPECT_EQ(sdk->rewardedLoads.size(), 1u);
}

TEST_F(AdServiceTest, RetryDelaysDoubleUpToSixtyFourSeconds) {
    std::vector<float> delays;
    for (int failures = 1; failures <= 8; ++failures)
        delays.push_back(AdService::RetryDelaySeconds(failures));
    // The delay is 2 to the power of the failure count, capped at 64: the sixth failure reaches
    // 2^6 = 64, and the seventh stays there instead of going to 128.
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(AdServiceTest, FailedRewardedLoadsAreRetriedAfterTheGrowingDelayAndASuccessResetsIt) {
    Initialized();
    // Two windows enclose the delay: for 4 s nothing may load within 3.9 s, and a load must come
    // by 4.1 s. That load is the one the next pass fails, so the passes build on each other.
    for (float delay : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        SCOPED_TRACE(delay);
        sdk->FailRewardedLoad();
        EXPECT_FALSE(ReloadedWithin(delay - 0.1f, sdk->rewardedLoads));
        EXPECT_TRUE(ReloadedWithin(0.2f, sdk->rewardedLoads));
    }
    sdk->CompleteRewardedLoad();
    sdk->FailRewardedLoad();
    EXPECT_FALSE(ReloadedWithin(1.9f, sdk->rewardedLoads));
    EXPECT_TRUE(ReloadedWithin(0.2f, sdk->rewardedLoads)) << "back to 2 seconds";
}

TEST_F(AdServiceTest, RetryWaitStandsStillWhileTheGameIsPaused) {
    Initialized();
    sdk->FailRewardedLoad();
    world.GetTime().SetTimeScale(0);
    EXPECT_FALSE(ReloadedWithin(100, sdk->rewardedLoads));
    world.GetTime().SetTimeScale(1);
    // None of the 100 paused seconds counted, so the full 2 s are still to wait.
    EXPECT_FALSE(ReloadedWithin(1.9f, sdk->rewardedLoads));
    EXPECT_TRUE(ReloadedWithin(0.2f, sdk->rewardedLoads));
}

TEST_F(AdServiceTest, BannerAndRewardedFailuresCountSeparately) {
    Initialized();
    // The first three failures wait 2, 4 and 8 s, so 9 s of frames lets the reload happen before
    // the next failure.
    for (int i = 0; i < 3; ++i) {
        sdk->FailRewardedLoad();
        world.RunFrames(static_cast<int>(9 / Step), Step);
    }
    // A first banner failure waits 2 s even after three rewarded ones; a shared counter would make
    // it 16 s.
    sdk->FailBannerLoad();
    EXPECT_FALSE(ReloadedWithin(1.9f, sdk->bannerLoads));
    EXPECT_TRUE(ReloadedWithin(0.2f, sdk->bannerLoads));
    sdk->FailRewardedLoad();
    EXPECT_FALSE(ReloadedWithin(15.9f, sdk->rewardedLoads)) << "the fourth rewarded failure waits 16 s";
    EXPECT_TRUE(ReloadedWithin(0.2f, sdk->rewardedLoads));
}

TEST_F(AdServiceTest, RetryPendingWhenTheServiceGoesAwayDoesNothing) {
    Initialized();
    sdk->FailRewardedLoad();
    // The pending wait belongs to the world's project owner, which lives on. When its 2 s run out
    // within these 3 s, it must not call into the destroyed service.
    service.reset();
    EXPECT_FALSE(ReloadedWithin(3, sdk->rewardedLoads));
}

TEST_F(AdServiceTest, ShowRewardedBeforeInitialisationIsFalseOnTheNextFrame) {
    // The answer is known at once but still arrives a frame later, so callers see the same timing
    // whatever the outcome.
    auto shown = Start(service->ShowRewarded());
    EXPECT_FALSE(shown.IsCompleted()) << "never before the next frame";
    world.RunFrames(1, Step);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_TRUE(sdk->rewardedShows.empty());
}

TEST_F(AdServiceTest, InTheEditorTheAdCountsAsWatchedWithoutTheSdk) {
    Make(true);
    auto shown = Start(service->ShowRewarded());
    EXPECT_FALSE(shown.IsCompleted());
    world.RunFrames(1, Step);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_TRUE(sdk->rewardedShows.empty());
}

TEST_F(AdServiceTest, InTheEditorWithoutSkippingTheSdkDecides) {
    // With skipping turned off, the editor takes the normal path, and without a loaded ad that
    // gives false.
    Make(true, false);
    auto shown = Start(service->ShowRewarded());
    world.RunFrames(1, Step);
    EXPECT_FALSE(shown.Result()) << "nothing loaded";
}

TEST_F(AdServiceTest, RewardThenHiddenInOneFrameIsTrue) {
    Initialized();
    sdk->CompleteRewardedLoad();
    auto shown = Start(service->ShowRewarded());
    EXPECT_EQ(sdk->rewardedShows, (std::vector<std::string>{"rewarded"}));
    world.RunFrames(5, Step);
    EXPECT_FALSE(shown.IsCompleted()) << "the ad is still on screen";
    // Both events come between two frames. The reward has to be remembered until the ad closes,
    // because closing is what ends the show.
    sdk->GrantReward();
    sdk->HideRewarded();
    world.RunFrames(1, Step);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(sdk->rewardedLoads.size(), 2u) << "reloaded after closing";
}

TEST_F(AdServiceTest, HiddenBeforeTheRewardIsFalseAndReloads) {
    Initialized();
    sdk->CompleteRewardedLoad();
    auto shown = Start(service->ShowRewarded());
    sdk->HideRewarded();
    world.RunFrames(1, Step);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(sdk->rewardedLoads.size(), 2u);
}

TEST_F(AdServiceTest, DisplayFailureIsFalseAndReloads) {
    Initialized();
    sdk->CompleteRewardedLoad();
    auto shown = Start(service->ShowRewarded());
    // No hide event follows a failed display, so the failure itself has to end the show and start
    // the reload.
    sdk->FailRewardedDisplay(engine::sdk::AdErrorCode::NoFill);
    world.RunFrames(1, Step);
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(sdk->rewardedLoads.size(), 2u);
}

TEST_F(AdServiceTest, RewardOfAnEarlierShowDoesNotCarryOver) {
    Initialized();
    sdk->CompleteRewardedLoad();
    auto first = Start(service->ShowRewarded());
    sdk->GrantReward();
    sdk->HideRewarded();
    world.RunFrames(1, Step);
    ASSERT_TRUE(first.Result());
    // The reload has to finish first. Otherwise the second show would be false for want of an ad
    // and prove nothing about the old reward.
    sdk->CompleteRewardedLoad();
    auto second = Start(service->ShowRewarded());
    sdk->HideRewarded();
    world.RunFrames(1, Step);
    EXPECT_FALSE(second.Result());
}

TEST_F(AdServiceTest, BannerShownAndHiddenBeforeItLoadsStaysHidden) {
    Initialized();
    service->ShowBanner();
    service->HideBanner();
    // Counted after the show and hide calls, so that any SDK calls they make themselves are left
    // out.
    const int showsBefore = sdk->bannerShowCalls;
    sdk->CompleteBannerLoad();
    EXPECT_FALSE(sdk->BannerOnScreen());
    EXPECT_EQ(sdk->bannerShowCalls, showsBefore) << "the load does not show it";
}

TEST_F(AdServiceTest, BannerShownBeforeItLoadsAppearsWhenItLoads) {
    // The wish to show is made before the SDK has a banner, so the service must keep it until the
    // load completes.
    service->ShowBanner();
    Initialized();
    EXPECT_FALSE(sdk->BannerOnScreen());
    sdk->CompleteBannerLoad();
    EXPECT_TRUE(sdk->BannerOnScreen());
    service->HideBanner();
    EXPECT_FALSE(sdk->BannerOnScreen());
}

TEST(InterstitialController, EndsAtOnceForAnyLevel) {
    game::Ads::InterstitialController gate;
    // Zero, negative and very large levels are included, and the task is already finished without
    // a world or a frame to run it.
    for (int level : {0, 3, -1, 1000})
        EXPECT_TRUE(gate.TryShowInterstitial(level).IsSucceeded());
}

}  // namespace
