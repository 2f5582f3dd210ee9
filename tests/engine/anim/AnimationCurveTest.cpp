/*
 * Checks curve evaluation against values worked out by hand: at and beyond the keys, between keys
 * as the tangents bend the curve, and after reading keys from JSON. A keyframe is written as time,
 * value, incoming tangent, outgoing tangent. The last test covers a pair of curves that are mixed
 * by a second argument and scaled by a multiplier.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/JsonCodec.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsTheEndsOutside) {
    AnimationCurve curve({{1, 5, 0, 0}, {0, 2, 0, 0}, {2, -1, 0, 0}});  // out of order on purpose
    const std::pair<float, float> cases[] = {{-3, 2}, {0, 2}, {1, 5}, {2, -1}, {7, -1}};
    for (auto [t, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(t), value) << "t = " << t;
    // A curve without keys gives 0, and one with a single key gives that key's value at a time far
    // from it.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 4, 0, 0}}).Evaluate(9), 4.0f);
}

TEST(AnimationCurve, TangentsShapeTheWayBetweenKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve easeIn({{0, 0, 0, 0}, {1, 1, 2, 0}});  // slope 2 on arrival: s squared
    for (float s : {0.1f, 0.25f, 0.5f, 0.9f}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(linear.Evaluate(2 * s), s, 1e-6f);
        EXPECT_NEAR(ease.Evaluate(s), 3 * s * s - 2 * s * s * s, 1e-6f);
        EXPECT_NEAR(easeIn.Evaluate(s), s * s, 1e-6f);
    }
}

TEST(AnimationCurve, ReadsItsKeysFromAContentValue) {
    AnimationCurve curve;
    engine::FromJson(engine::Json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                      {"time": 1, "value": 1}]})"),
                     curve);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0], (Keyframe{0, 0, 0, 2}));
    // Leaving at slope 2 and arriving at slope 0, the default for the omitted inTangent, gives 2s
    // - s^2: 1 - 0.25 = 0.75 at the middle.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6f);  // 2s - s^2
}

TEST(MinMaxCurve, BlendsBetweenItsTwoCurves) {
    engine::MinMaxCurve between(1, AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 1, 1, 1));
    EXPECT_FLOAT_EQ(between.Evaluate(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(between.Evaluate(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(between.Evaluate(0, 0.25f), 0.25f);
    // At time 0.5 the curves give 0.5 and 1, and halfway between them is 0.75.
    EXPECT_FLOAT_EQ(between.Evaluate(0.5f, 0.5f), 0.75f);
    // Both curves are the same, so the blend of 0.3 has no effect and only the multiplier shows: 2
    // * 0.5 = 1.
    engine::MinMaxCurve doubled(2, AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(doubled.Evaluate(0.5f, 0.3f), 1.0f);
}

}  // namespace
