/*
 * Checks when the delayed callbacks of SdkScheduler run, by stepping a World in frames of 1/60 s.
 * After only queues a callback; RunFrames moves time on, and callbacks that have fallen due run
 * inside it. Each test declares the world before the scheduler that refers to it, so the scheduler
 * is destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/sdk/SdkScheduler.h"

namespace {

using engine::World;
using engine::sdk::SdkScheduler;

constexpr float Step = 1.0f / 60.0f;

TEST(SdkScheduler, RunsCallbacksInDueOrderAtTheStartOfTheFrameTheyAreDueIn) {
    World world;
    SdkScheduler scheduler(world);
    std::vector<std::string> order;
    scheduler.After(0.06, [&] { order.push_back("late"); });
    scheduler.After(0.0, [&] { order.push_back("next frame"); });
    scheduler.After(0.06, [&] { order.push_back("late, second"); });
    EXPECT_TRUE(order.empty()) << "never inside the call";
    world.RunFrames(1, Step);
    EXPECT_EQ(order, (std::vector<std::string>{"next frame"}));
    world.RunFrames(2, Step);
    EXPECT_EQ(order.size(), 1u) << "3 frames are 0.05 s";
    // 0.06 s is 3.6 frames, so both late callbacks run in the fourth, and equal delays keep the
    // order of their After calls.
    world.RunFrames(1, Step);
    EXPECT_EQ(order, (std::vector<std::string>{"next frame", "late", "late, second"}));
}

TEST(SdkScheduler, KeepsCountingWhileTheGameIsPaused) {
    World world;
    SdkScheduler scheduler(world);
    world.GetTime().SetTimeScale(0);
    bool ran = false;
    scheduler.After(0.5, [&] { ran = true; });
    // 31 frames are about 0.517 s, just past the delay.
    world.RunFrames(31, Step);
    EXPECT_TRUE(ran);
}

TEST(SdkScheduler, CallbackScheduledByACallbackWaitsForALaterFrame) {
    World world;
    SdkScheduler scheduler(world);
    int runs = 0;
    scheduler.After(0, [&] {
        ++runs;
        scheduler.After(0, [&] { ++runs; });
    });
    world.RunFrames(1, Step);
    EXPECT_EQ(runs, 1);
    world.RunFrames(1, Step);
    EXPECT_EQ(runs, 2);
}

TEST(SdkScheduler, CallbacksDieWithTheScheduler) {
    World world;
    bool ran = false;
    {
        SdkScheduler scheduler(world);
        scheduler.After(0, [&] { ran = true; });
    }
    world.RunFrames(2, Step);
    EXPECT_FALSE(ran);
}

TEST(SdkScheduler, ACallbackMayEndItsOwnScheduler) {
    World world;
    auto scheduler = std::make_unique<SdkScheduler>(world);
    int runs = 0;
    scheduler->After(0, [&] {
        ++runs;
        // Destroys the scheduler from inside its own callback; the second callback, due in the
        // same frame, must then be dropped.
        scheduler.reset();
    });
    scheduler->After(0, [&] { ++runs; });
    world.RunFrames(2, Step);
    EXPECT_EQ(runs, 1);
}

}  // namespace
