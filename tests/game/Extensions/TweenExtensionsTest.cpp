/*
 * Plays pop animations frame by frame and checks them at their turning point and at their end. An
 * object pop scales the object past its target and back, or swells it before shrinking, and calls
 * back at the end; a value pop sends numbers to an update function and calls back at its peak
 * instead. With frames of 1/60 s a 0.4 s pop takes 24 of them, which the frame counts below rest
 * on.
 */
#include "game/Extensions/TweenExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"

namespace {

using game::Extensions::TweenExtensions;

// A pop of 0.4 s: 18 frames for the first part and 6 for the second, or the other way round.
constexpr float Duration = 0.4f;

class PopTweens : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    engine::World world;
    // Initialized from `world`, so it must stay declared after it; `journal` comes before both so
    // that it outlives callbacks the world still holds.
    engine::Object& badge = world.ActiveScene().CreateObject("Badge");

    void Frames(int count) { world.RunFrames(count); }
    void ExpectScale(glm::vec3 expected, const char* when) {
        const glm::vec3 s = badge.LocalScale();
        EXPECT_NEAR(s.x, expected.x, 1e-3f) << when;
        EXPECT_NEAR(s.y, expected.y, 1e-3f) << when;
        EXPECT_NEAR(s.z, expected.z, 1e-3f) << when;
    }
};

TEST_F(PopTweens, PopUpOvershootsThenSettlesAndCallsBack) {
    struct Case {
        const char* name;
        glm::vec3 target;
        bool ignoreY;
        glm::vec3 peak, end;
    };
    // The peak is the target times 1.1, so (2, 2, 1) passes (2.2, 2.2, 1.1), and a zero target
    // stands for the unit scale. With y held, y reaches 3 by the peak and stays there without
    // overshooting.
    for (const Case& c : {Case{"to the unit scale", glm::vec3(0), false, glm::vec3(1.1f), glm::vec3(1)},
                          Case{"to a given scale", {2, 2, 1}, false, {2.2f, 2.2f, 1.1f}, {2, 2, 1}},
                          Case{"y held", {1, 3, 1}, true, {1.1f, 3, 1.1f}, {1, 3, 1}}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        badge.SetLocalScale(glm::vec3(0.5f));
        TweenExtensions::DoPopUp(
            badge, Duration, 1.1f, [&] { journal.push_back("popped"); }, c.target, true, true, c.ignoreY);
        ExpectScale(glm::vec3(0), "from zero at once");
        Frames(18);
        ExpectScale(c.peak, "at the peak after 75% of the time");
        EXPECT_TRUE(journal.empty());
        Frames(6);
        ExpectScale(c.end, "settled");
        EXPECT_EQ(journal, std::vector<std::string>{"popped"});
        Frames(10);
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_F(PopTweens, PopUpKillsTheObjectsRunningTweensUnlessToldNot) {
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "kill" : "keep");
        badge.SetLocalPosition({0, 0, 0});
        // Linear over 24 frames: after 6 of them the move has covered a quarter of 6, which is
        // 1.5.
        engine::MoveLocalTo(badge, {6, 0, 0}, Duration).SetEase(engine::Ease::Linear);
        Frames(6);
        TweenExtensions::DoPopUp(badge, Duration, 1.1f, {}, glm::vec3(0), false, kill);
        Frames(30);
        EXPECT_NEAR(badge.LocalPosition().x, kill ? 1.5f : 6.0f, 1e-3f) << "the move stops where it stood";
        ExpectScale(glm::vec3(1), "the pop itself ran");
    }
}

TEST_F(PopTweens, PopDownSwellsFirstThenShrinksToTheTarget) {
    badge.SetLocalScale({2, 1, 1});
    TweenExtensions::DoPopDown(badge, Duration, 1.1f, [&] { journal.push_back("gone"); });
    Frames(6);
    ExpectScale({2.2f, 1.1f, 1.1f}, "swollen from the current scale after 25% of the time");
    Frames(18);
    ExpectScale(glm::vec3(0), "shrunk to nothing");
    EXPECT_EQ(journal, std::vector<std::string>{"gone"});

    // The badge is at zero scale now, so a swell to 1.2 can only come from the start scale passed
    // last.
    TweenExtensions::DoPopDown(badge, Duration, 1.2f, {}, true, 0.5f, {1, 1, 1});
    Frames(6);
    ExpectScale(glm::vec3(1.2f), "from the given start scale");
    Frames(18);
    ExpectScale(glm::vec3(0.5f), "to the given uniform scale");
}

TEST_F(PopTweens, APopDiesWithItsObjectWithoutCallingBack) {
    TweenExtensions::DoPopUp(badge, Duration, 1.1f, [&] { journal.push_back("popped"); });
    Frames(5);
    badge.Destroy();
    Frames(30);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PopTweens, ValuePopsPassTheirPeakCallingBackThereAndEndOnTheTarget) {
    struct Case {
        const char* name;
        bool up;
        float from, to, peak;
    };
    // The peak lies 1.1 times the distance away from the start, upward or downward whichever side
    // the target is on: 2 + 11 = 13 and 12 + 11 = 23 for up, 12 - 11 = 1 and 2 - 11 = -9 for down.
    for (const Case& c : {Case{"up", true, 2, 12, 13}, Case{"up from above", true, 12, 2, 23},
                          Case{"down", false, 12, 2, 1}, Case{"down from below", false, 2, 12, -9}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> values;
        float valueWhenPopped = 0;
        auto onUpdate = [&](float v) { values.push_back(v); };
        auto onPopped = [&] { valueWhenPopped = values.empty() ? 0 : values.back(); };
        if (c.up)
            TweenExtensions::DoPopUp(world, c.from, c.to, onUpdate, Duration, 1.1f, onPopped);
        else
            TweenExtensions::DoPopDown(world, c.from, c.to, onUpdate, Duration, 1.1f, onPopped);
        // Runs past the 24 frames of the pop, so the tween is done with the locals its callbacks
        // capture before they go out of scope.
        Frames(30);
        ASSERT_FALSE(values.empty());
        EXPECT_NEAR(valueWhenPopped, c.peak, 1e-3f) << "called back at the peak, before the way back";
        EXPECT_NEAR(values.back(), c.to, 1e-4f);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // A peak above the target is the maximum of the values sent, one below it the minimum.
        EXPECT_NEAR(c.peak > c.to ? *high : *low, c.peak, 1e-3f);
    }
}

}  // namespace
