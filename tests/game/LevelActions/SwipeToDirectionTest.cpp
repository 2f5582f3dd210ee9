/*
 * Tests a swipe that must run in a set direction, far enough and within a time limit, judged while
 * the finger is still down. Paths are given as screen offsets from the press and fed in one frame
 * at a time, so a path's frame count is also its duration. Each test leaves the item's direction
 * and limits at their defaults, which accept a downward swipe.
 */
#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "game/LevelActions/ActionTypes/SwipeToDirection.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::SwipeToDirection;
using Strings = std::vector<std::string>;

struct SwipeCase {
    const char* name;
    std::vector<glm::vec2> path;  // screen offsets from the press, one frame each; +y is down the screen
    bool completes;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name.
std::ostream& operator<<(std::ostream& os, const SwipeCase& c) {
    return os << c.name;
}

// Evenly spaced points that leave out the origin and end exactly on the target: Straight({0, 60},
// 18) runs from (0, 3.33) to (0, 60). Zero frames give an empty path.
std::vector<glm::vec2> Straight(glm::vec2 to, int frames) {
    std::vector<glm::vec2> path;
    for (int i = 1; i <= frames; ++i)
        path.push_back(to * (static_cast<float>(i) / frames));
    return path;
}

// Joins two paths, taking b as relative to the end of a. With a ending at (6.13, 7.9), a point (0,
// 8) in b becomes (6.13, 15.9). The end is copied first because a.back() changes as points are
// added.
std::vector<glm::vec2> Then(std::vector<glm::vec2> a, const std::vector<glm::vec2>& b) {
    glm::vec2 last = a.empty() ? glm::vec2(0.0f) : a.back();
    for (glm::vec2 p : b)
        a.push_back(last + p);
    return a;
}

class SwipeGesture : public ::testing::TestWithParam<SwipeCase> {};

// No release is sent, so a passing swipe has to complete during the movement itself. The cases
// bracket the limits: 60 pixels pass where 45 fail, and 0.3 s passes where 0.6 s fails.
TEST_P(SwipeGesture, PassesOnlyWhenQuickStraightAndLongEnough) {
    const SwipeCase& c = GetParam();
    GestureFixture f;
    auto& swipe = f.AddItem<SwipeToDirection>(0, {0, 0, 0}, {4, 4});
    swipe._swipeSound = f.Clip("swish");
    f.Start();
    glm::vec2 start = f.Screen({0, 0, 0});
    f.PressScreen(start);
    for (glm::vec2 offset : c.path)
        f.MoveScreen(start + offset);
    EXPECT_EQ(swipe.IsCompleted(), c.completes);
    EXPECT_EQ(f.controller->CurrentStepIndex, c.completes ? 1 : 0);
    EXPECT_EQ(f.audio->clipsPlayed, c.completes ? Strings{"swish"} : Strings{});
}

// 18 frames are 0.3 s, 36 frames 0.6 s. A deviation of cosine 0.79 is (0.613, 0.79).
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeGesture,
    ::testing::Values(SwipeCase{"SixtyPixelsDownInAThirdOfASecond", Straight({0, 60}, 18), true},
                      SwipeCase{"TheSameSwipeTakingSixTenths", Straight({0, 60}, 36), false},
                      SwipeCase{"TooShort", Straight({0, 45}, 10), false},
                      SwipeCase{"WrongWay", Straight({0, -60}, 10), false},
                      SwipeCase{"FirstSampleStraysThenGoesStraight",
                                Then({{6.13f, 7.9f}}, Straight({0, 80}, 10)), false},
                      SwipeCase{"SlightlyAslantIsStillDown", Straight({20, 60}, 12), true},
                      SwipeCase{"MovesOfOnePixelAreNotSampled",
                                Then({{1, 0}, {0.5f, 0.5f}}, Straight({0, 60}, 10)), true}));

TEST(SwipeToDirection, DragEndedAtSuccessAndAgainAtTheRelease) {
    GestureFixture f;
    auto& swipe = f.AddItem<SwipeToDirection>(0, {0, 0, 0}, {4, 4});
    int started = 0, ended = 0;
    swipe.DragStarted().Add([&](game::NewScripts::IDraggable&) { ++started; });
    swipe.DragEnded().Add([&](game::NewScripts::IDraggable&) { ++ended; });
    f.Start();
    glm::vec2 start = f.Screen({0, 0, 0});
    f.PressScreen(start);
    f.GlideScreen(start, start + glm::vec2(0, 80), 6);
    EXPECT_TRUE(swipe.IsCompleted());
    EXPECT_EQ(ended, 1);
    f.Release();
    EXPECT_EQ(started, 1);
    // One start is followed by two ends, so a listener must not assume that they come in pairs.
    // The step still advances once.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

TEST(SwipeToDirection, AFailedPressDoesNotSpoilTheNext) {
    GestureFixture f;
    auto& swipe = f.AddItem<SwipeToDirection>(0, {0, 0, 0}, {4, 4});
    f.Start();
    glm::vec2 start = f.Screen({0, 0, 0});
    f.PressScreen(start);
    f.GlideScreen(start, start + glm::vec2(60, 0), 6);  // sideways: fails for this press
    // These 90 pixels straight down would be long enough alone, but the press has already failed
    // and stays failed until a new one.
    f.GlideScreen(start + glm::vec2(60, 0), start + glm::vec2(60, 90), 6);
    EXPECT_FALSE(swipe.IsCompleted());
    f.Release();
    f.PressScreen(start);
    f.GlideScreen(start, start + glm::vec2(0, 70), 6);
    EXPECT_TRUE(swipe.IsCompleted());
}

TEST(SwipeToDirection, APausedClockDoesNotRunOutTheTime) {
    GestureFixture f;
    auto& swipe = f.AddItem<SwipeToDirection>(0, {0, 0, 0}, {4, 4});
    f.Start();
    glm::vec2 start = f.Screen({0, 0, 0});
    f.PressScreen(start);
    f.world.GetTime().SetTimeScale(0.0f);
    // At 60 frames a second this is 2 s, far over the limit, so the swipe passes only if its time
    // is taken from the scaled clock.
    f.Hold(120);
    f.world.GetTime().SetTimeScale(1.0f);
    f.GlideScreen(start, start + glm::vec2(0, 70), 6);
    EXPECT_TRUE(swipe.IsCompleted());
}

}  // namespace
}  // namespace leveltest
