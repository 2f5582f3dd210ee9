/*
 * Runs the ad service on the desktop SDKs instead of a hand-driven fake. The bindings go into the
 * world's container, which builds the service, and frames are then stepped while loads and the
 * overlay's countdown run by themselves. What the player would see is read from the presenter.
 */
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/sdk/desktop/DesktopSdks.h"
#include "engine/tasks/Tasks.h"
#include "game/Ads/AdService.h"
#include "support/TempFolder.h"

namespace {

using game::Ads::IAdService;

constexpr float Step = 1.0f / 60.0f;

// The ad service on the desktop stand-in, wired as the game wires it.
struct DesktopAds : ::testing::Test {
    testsupport::TempFolder data;
    engine::World world;
    std::shared_ptr<engine::sdk::NullAdPresenter> presenter =
        std::make_shared<engine::sdk::NullAdPresenter>(world);
    // Handed over inside Service(), so a test has to change it before that call.
    engine::sdk::DesktopAdSettings settings;

    // Binds the configuration and the SDKs before resolving the service that needs them. Meant to
    // be called once in a test, because it binds anew each time.
    IAdService& Service() {
        auto& container = world.ProjectContainer();
        engine::TaskScheduler::Of(world);
        container.BindInstance(
            std::make_shared<game::Ads::AdConfig>(game::Ads::LoadAdConfig(COOKING_DEFAULT_CONTENT_DIR)));
        engine::sdk::BindDesktopSdks(container, world,
                                     {data.Path(), COOKING_DEFAULT_CONTENT_DIR, settings, presenter});
        container.BindSingle<IAdService, game::Ads::AdService>();
        return container.Resolve<IAdService>();
    }
    engine::TaskOwner Project() { return engine::TaskOwner::Project(world); }
};

TEST_F(DesktopAds, RewardedOverlayGrantsTheRewardAfterItsCountdownEvenOverAPausedGame) {
    auto& ads = Service();
    auto init = engine::StartTask(Project(), ads.Initialize());
    ASSERT_TRUE(world.RunUntil([&] { return init.IsCompleted(); }, 60, Step));
    world.RunFrames(60, Step);  // the rewarded unit loads

    // Game time stands still from here, so the countdown has to run on unscaled time or the ad
    // would never end.
    world.GetTime().SetTimeScale(0);
    auto shown = engine::StartTask(Project(), ads.ShowRewarded());
    EXPECT_TRUE(presenter->IsOverlayShown());
    // 170 frames are about 2.8 s, and the overlay must still be counting then.
    world.RunFrames(170, Step);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(world.RunUntil([&] { return shown.IsCompleted(); }, 20, Step));
    EXPECT_TRUE(shown.Result());
    EXPECT_FALSE(presenter->IsOverlayShown());
}

TEST_F(DesktopAds, BannerBarAppearsOnceLoadedAndGoesWhenHidden) {
    auto& ads = Service();
    // Asked for before initialisation, so the bar can appear only after the later load.
    ads.ShowBanner();
    (void)engine::StartTask(Project(), ads.Initialize());
    EXPECT_TRUE(world.RunUntil([&] { return presenter->IsBannerShown(); }, 120, Step));
    ads.HideBanner();
    EXPECT_FALSE(presenter->IsBannerShown());
}

TEST_F(DesktopAds, FailingLoadsLeaveNoAdToShow) {
    settings.failLoads = true;
    auto& ads = Service();
    (void)engine::StartTask(Project(), ads.Initialize());
    // Ten seconds leave room for the retries after 2 and 4 s, which must fail as well.
    world.RunFrames(600, Step);
    auto shown = engine::StartTask(Project(), ads.ShowRewarded());
    // Even a refusal takes one frame to arrive.
    world.RunFrames(1, Step);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_FALSE(presenter->IsOverlayShown());
}

}  // namespace
