/*
 * Checks the flight of pooled coins from a start object to a target: burst around the start,
 * pause, approach, landing and return to the pool. Manager() binds the manager on first use, Play
 * launches the coins, and the tests then step frames themselves or let FlyAll record when each
 * coin lands and is released. Times are game time in steps of 1/60 s, and the fixture seeds the
 * random generator, which keeps the spread of durations and burst points repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FlyingCoinsFixture.h"

namespace wallet_test {
namespace {

using FlyingResourcesManagerTest = FlyingCoinsFixture;

constexpr double kFrame = 1.0 / 60.0;

// Asks for twice the warm stock, so the pool has to grow during Play, and then follows the coins
// until they are back.
TEST_F(FlyingResourcesManagerTest, SixtyCoinsAllLandWithinTheSpreadOfTheirDurationAndComeBack) {
    auto& manager = Manager();
    EXPECT_EQ(manager.Pool().CountInactive(), 30u) << "warmed up at creation";
    const glm::vec2 target = counter.ScreenPosition();
    manager.Play(button.Owner(), counter.Owner(), 60, 1.0f, true);
    EXPECT_EQ(manager.Pool().CountInactive(), 0u);
    EXPECT_EQ(manager.Pool().CountAll(), 60u) << "the 30 warm items and 30 more";

    auto flights = FlyAll(target);
    ASSERT_EQ(flights.size(), 60u);
    // Starting values outside the possible range of about 0.9 to 1.13 s, so the first flight
    // replaces both.
    double first = 10, last = 0;
    for (const auto& [item, flight] : flights) {
        // Each flight lasts its own duration, 1 s give or take 0.1 s, and the frame loop adds a frame
        // where one step hands over to the next.
        EXPECT_GE(flight.landed, 0.9);
        // The upper limit is 1.1 s plus two frames of 1/60 s, about 1.133 s.
        EXPECT_LE(flight.landed, 1.1 + 2 * kFrame);
        EXPECT_NEAR(flight.released, flight.landed, kFrame + 1e-6)
            << "back in the pool the frame after landing";
        first = std::min(first, flight.landed);
        last = std::max(last, flight.landed);
    }
    // If the coins shared one duration they would land together near 1 s. Landings both below 0.97
    // and above 1.07 show that the 0.1 s spread is used in both directions.
    EXPECT_LT(first, 0.97) << "the durations are spread";
    EXPECT_GT(last, 1.07);
    EXPECT_EQ(manager.Pool().CountInactive(), 60u);
    EXPECT_EQ(manager.Pool().CountAll(), 60u);
}

TEST_F(FlyingResourcesManagerTest, PlayReturnsBeforeAnyCoinHasMovedAndStartsFromTheButton) {
    auto& manager = Manager();
    manager.Play(button.Owner(), counter.Owner(), 5, 1.0f, true);
    for (engine::Object* item : Items()) {
        // Play takes 5 of the 30 warm items; the other 25 wait inactive and their positions mean
        // nothing here.
        if (!item->ActiveSelf()) continue;
        EXPECT_LT(glm::distance(ScreenOf(*item), button.ScreenPosition()), 0.05f);
    }
}

TEST_F(FlyingResourcesManagerTest, EachCoinBurstsToItsOwnPointNearTheStartSpinningThenComesBackUpright) {
    auto& manager = Manager();
    const glm::vec2 start = button.ScreenPosition();
    manager.Play(button.Owner(), counter.Owner(), 20, 1.0f, true);
    // Two bursts of 20 need 40 items, more than the 30 warm ones, so no idle item is left and the
    // loop below can check them without testing ActiveSelf.
    manager.Play(button.Owner(), counter.Owner(), 20, 1.0f, true);  // the same frame: its own flights
    ui.world.RunFrames(10);                                         // in the pause after the burst
    std::set<std::pair<int, int>> points;
    std::set<int> spins;
    for (engine::Object* item : Items()) {
        glm::vec2 p = ScreenOf(*item);
        EXPECT_LE(glm::distance(p, start), FlyingResourcesManager::BurstRadius + 0.05f);
        points.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        spins.insert(static_cast<int>(item->LocalEulerAngles().z));
    }
    // Positions are cut to whole pixels, so a few of the 40 points may coincide by chance; the
    // limit of 35 allows for that. Angles cut to whole degrees get a wider margin.
    EXPECT_GT(points.size(), 35u);
    EXPECT_GT(spins.size(), 20u);

    // Runs the flights to their end, because the spin has to be undone by the time an item returns
    // to the pool, or its next flight would start tilted.
    FlyAll(counter.ScreenPosition());
    for (engine::Object* item : Items())
        EXPECT_NEAR(item->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(FlyingResourcesManagerTest, CoinsStandStillWhileTheTimeScaleIsZero) {
    auto& manager = Manager();
    manager.Play(button.Owner(), counter.Owner(), 10, 1.0f, true);
    // Collected once, right after Play, so that the same ten coins can be compared by index
    // through the three pauses.
    std::vector<engine::Object*> flying;
    for (engine::Object* item : Items())
        if (item->ActiveSelf()) flying.push_back(item);
    ASSERT_EQ(flying.size(), 10u);
    // The counts add up: the freezes come after 3, 15 and 40 frames of running time, about 0.05,
    // 0.25 and 0.67 s. The last is still before the earliest landing at 0.9 s.
    for (int frames : {3, 12, 25}) {  // into the burst, the pause, then the approach
        SCOPED_TRACE(frames);
        ui.world.RunFrames(frames);
        ui.world.GetTime().SetTimeScale(0);
        std::vector<glm::vec3> before;
        for (engine::Object* item : flying)
            before.push_back({ScreenOf(*item), item->LocalEulerAngles().z});
        // Two seconds of frames would complete a whole flight if any step ignored the time scale.
        ui.world.RunFrames(120);
        for (size_t i = 0; i < flying.size(); ++i) {
            // Compared exactly, since a frozen coin must not drift at all; the third component
            // carries the spin angle.
            EXPECT_EQ(glm::vec3(ScreenOf(*flying[i]), flying[i]->LocalEulerAngles().z), before[i]);
            EXPECT_TRUE(flying[i]->ActiveSelf());
        }
        ui.world.GetTime().SetTimeScale(1);
    }
    auto flights = FlyAll(counter.ScreenPosition());
    for (engine::Object* item : flying) {
        // Flight times start at -1, so a value of 0 or more means that the coin did land or was
        // released.
        EXPECT_GE(flights[item].landed, 0) << "they all land after the pauses";
        EXPECT_GE(flights[item].released, 0);
    }
}

TEST_F(FlyingResourcesManagerTest, PlayingNoCoinsStartsNothing) {
    auto& manager = Manager();
    // A count of zero must neither take an item from the pool nor make a new one, so both totals
    // stay at the warm stock.
    manager.Play(button.Owner(), counter.Owner(), 0, 1.0f, true);
    EXPECT_EQ(manager.Pool().CountInactive(), 30u);
    EXPECT_EQ(manager.Pool().CountAll(), 30u);
}

TEST_F(FlyingResourcesManagerTest, AManagerWithoutAFlyingItemForCoinsRefusesToFlyThemNamingTheResource) {
    engine::LogCapture log;
    // Binds its own manager, configured for hints only. Manager() is avoided because it would bind
    // the fixture's manager, which does have a coin item.
    testing_support::BindFlyingCoins(ui.world, *templates, game::WalletService::ResourceType::HintConsumable);
    auto& manager = ui.world.ProjectContainer().Resolve<FlyingResourcesManager>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No flying resource is configured for 'Coin'"))
        << "the failed set-up is logged when it happens";
    try {
        manager.Play(button.Owner(), counter.Owner(), 20, 1.0f, true);
        // Reached only if Play did not throw.
        FAIL() << "flew without a pool";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot fly 'Coin': the flying resources were not set up: No flying resource is "
                     "configured for 'Coin'.");
    }
    ui.world.RunFrames(3);
    EXPECT_EQ(manager.Owner().ChildCount(), 0u) << "no item was made";
}

TEST_F(FlyingResourcesManagerTest, TheTargetIsReadOnceWhenPlayStarts) {
    auto& manager = Manager();
    const glm::vec2 target = counter.ScreenPosition();
    manager.Play(button.Owner(), counter.Owner(), 8, 1.0f, true);
    // Moved after Play but before any frame. FlyAll still measures against the old position, so a
    // coin that followed the counter would never be noted as landed.
    counter.SetAnchoredPosition({600, 0});
    auto flights = FlyAll(target);
    for (const auto& [item, flight] : flights)
        EXPECT_GE(flight.landed, 0) << "landed where the counter was";
}

TEST_F(FlyingResourcesManagerTest, AWorldObjectIsSeenThroughTheCamera) {
    auto& manager = Manager();
    engine::Object& plate = ui.Create("Plate");
    plate.SetPosition({3, -2, 0});
    // The plate has a world position, not a canvas one, so the expected start is its projection
    // through the camera. No frame is run, which keeps the coins at their start.
    const glm::vec2 onScreen = ui.camera->WorldToScreen(plate.Position());
    manager.Play(plate, counter.Owner(), 3, 1.0f, true);
    for (engine::Object* item : Items()) {
        if (item->ActiveSelf()) {
            EXPECT_LT(glm::distance(ScreenOf(*item), onScreen), 0.05f);
        }
    }
}

TEST_F(FlyingResourcesManagerTest, WithoutWorldTransformsThePositionsAreUsedAsTheyAre) {
    auto& manager = Manager();
    engine::Object& from = ui.Create("From");
    engine::Object& to = ui.Create("To");
    from.SetPosition({400, 300, 0});
    to.SetPosition({900, 100, 0});
    // With the last argument false, (400, 300) and (900, 100) serve directly as screen points,
    // without passing through the camera.
    manager.Play(from, to, 6, 1.0f, false);
    ui.world.RunFrames(12);
    for (engine::Object* item : Items()) {
        if (item->ActiveSelf()) {
            EXPECT_LE(glm::distance(ScreenOf(*item), glm::vec2(400, 300)),
                      FlyingResourcesManager::BurstRadius + 0.05f);
        }
    }
    auto flights = FlyAll({900, 100});
    size_t landed = 0;
    for (const auto& [item, flight] : flights)
        landed += flight.landed >= 0;
    EXPECT_EQ(landed, 6u);
}

TEST_F(FlyingResourcesManagerTest, AFlightShorterThanTheSpreadStillLands) {
    auto& manager = Manager();
    // The requested 0.02 s is less than the 0.1 s spread: 0.02 - 0.1 would be -0.08 s, so a short
    // flight must cope with a duration that could fall below zero.
    manager.Play(button.Owner(), counter.Owner(), 30, 0.02f, true);
    auto flights = FlyAll(counter.ScreenPosition(), 60);
    for (const auto& [item, flight] : flights) {
        EXPECT_GE(flight.released, 0);
        // Twelve frames. A coin that never came back would keep released at -1 and fail the check
        // above instead.
        EXPECT_LE(flight.released, 0.2);
    }
}

TEST_F(FlyingResourcesManagerTest, ASecondBurstReusesTheItemsOfTheFirst) {
    auto& manager = Manager();
    manager.Play(button.Owner(), counter.Owner(), 60, 1.0f, true);
    FlyAll(counter.ScreenPosition());
    // The pool holds 60 items after the first burst, so 45 more coins need no new ones and leave
    // 60 - 45 = 15 waiting.
    manager.Play(button.Owner(), counter.Owner(), 45, 1.0f, true);
    EXPECT_EQ(manager.Pool().CountAll(), 60u);
    EXPECT_EQ(manager.Pool().CountInactive(), 15u);
}

}  // namespace
}  // namespace wallet_test
