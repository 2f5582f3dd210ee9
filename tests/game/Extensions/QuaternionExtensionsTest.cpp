/*
 * Covers comparing rotations within a tolerance and easing a number or a rotation toward a target.
 * Both damping functions are stepped once per frame: the returned value and the velocity, which
 * the call updates in place, must be fed into the next step. The tests run loops of 1/60 s frames
 * and check the direction of travel as well as where it ends.
 */
#include "game/Extensions/QuaternionExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Rotation.h"

namespace {

using engine::EulerFromRotation;
using engine::RotationFromEuler;
using game::Extensions::QuaternionExtensions;

TEST(QuaternionExtensions, IsEqualToCountsATinyAngleAsNone) {
    const glm::quat q = RotationFromEuler({10, 20, 30});
    EXPECT_TRUE(QuaternionExtensions::IsEqualTo(q, q));
    EXPECT_TRUE(QuaternionExtensions::IsEqualTo(q, -q)) << "the same rotation";
    EXPECT_TRUE(
        QuaternionExtensions::IsEqualTo(RotationFromEuler({0, 0, 0}), RotationFromEuler({0, 0, 0.01f})));
    EXPECT_FALSE(QuaternionExtensions::IsEqualTo(RotationFromEuler({0, 0, 0}), RotationFromEuler({0, 0, 1})));
    // A full turn has a half angle of 180 degrees, where the cosine is -1, so this can compare
    // opposite signs of one rotation, as q and -q above.
    EXPECT_TRUE(
        QuaternionExtensions::IsEqualTo(RotationFromEuler({0, 0, 360}), RotationFromEuler({0, 0, 0})));
}

TEST(QuaternionExtensions, SmoothDampValueSettlesWithoutOvershooting) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = QuaternionExtensions::SmoothDampValue(value, 10, velocity, 0.3f, 1.0f / 60);
        ASSERT_GE(value, previous) << "moves one way only";
        ASSERT_LE(value, 10.0f) << "never past the target";
        previous = value;
    }
    EXPECT_NEAR(value, 10, 0.01f);
    // Half-way in time it is well on its way but not there.
    float half = 0, v = 0;
    // 18 frames of 1/60 s make 0.3 s, just the smoothing time, while the 120 above cover 2 s.
    for (int frame = 0; frame < 18; ++frame)
        half = QuaternionExtensions::SmoothDampValue(half, 10, v, 0.3f, 1.0f / 60);
    EXPECT_GT(half, 3);
    EXPECT_LT(half, 9);

    float still = 4, stillVelocity = 2;
    // Zero frame time must leave the value exactly at 4 although the velocity is 2.
    EXPECT_EQ(QuaternionExtensions::SmoothDampValue(still, 10, stillVelocity, 0.3f, 0), 4)
        << "a paused frame";
}

TEST(QuaternionExtensions, SmoothDampTurnsTheShortWayRoundAndArrives) {
    // From 350 to 10 degrees about z: through 360, not back through 180.
    glm::quat current = RotationFromEuler({0, 0, 350});
    const glm::quat target = RotationFromEuler({0, 0, 10});
    glm::vec3 velocity{0};
    current = QuaternionExtensions::SmoothDamp(current, target, velocity, 0.2f, 1.0f / 60);
    float z = EulerFromRotation(current).z;
    // The angle may come back as -9 or 351; adding 360 to negatives lets one check serve both.
    if (z < 0) z += 360;
    EXPECT_TRUE(z > 350 || z < 10) << z;
    EXPECT_GT(velocity.z, 0) << "turning up through 360";
    for (int frame = 0; frame < 120; ++frame)
        current = QuaternionExtensions::SmoothDamp(current, target, velocity, 0.2f, 1.0f / 60);
    EXPECT_TRUE(QuaternionExtensions::IsEqualTo(current, target));
}

}  // namespace
