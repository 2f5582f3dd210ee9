/*
 * Checks number helpers with tables of cases: linear remapping, near equality, seconds shown as
 * minutes, and the conversion between a layer number and its bit mask. The tables lean on the
 * edges, such as values outside the range, NaN, halves, negative layers and bit 31. The float
 * header comes first here, so it must compile without help from the other includes.
 */
#include "game/Extensions/FloatExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Extensions/IntExtensions.h"

namespace {

using game::Extensions::FloatExtensions;
using game::Extensions::IntExtensions;
using game::Extensions::LayerMaskExtensions;

TEST(FloatExtensions, RemapIsLinearAndUnclamped) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    // Values outside the source range run on past the target: 15 in 0..10 becomes 1.5. A range may
    // also run downwards: 2 lies halfway in 1..3, and halfway from 10 to 0 is 5.
    const Case cases[] = {
        {5, 0, 10, 0, 1, 0.5f}, {15, 0, 10, 0, 1, 1.5f}, {-5, 0, 10, 100, 200, 50},
        {2, 1, 3, 10, 0, 5},    {1, 1, 3, -1, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FloatExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
        // Each value in the table is whole, so the cast loses nothing and both versions must
        // agree.
        EXPECT_FLOAT_EQ(IntExtensions::Remap(static_cast<int>(c.value), c.from1, c.to1, c.from2, c.to2),
                        c.expected);
    }
    EXPECT_FLOAT_EQ(FloatExtensions::Remap01(7.5f, 5, 10), 0.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap01(12.5f, 5, 10), 1.5f);
    // The source range is reversed: (2.5 - 5) / (0 - 5) = 0.5.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap01(2.5f, 5, 0), 0.5f);
}

TEST(FloatExtensions, ApproximatelyEqualIsInEffectExactEquality) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
        bool equal;
    };
    // The default tolerance is as small as a float can hold: zero and the smallest denormal count
    // as equal, twice that does not. Comparing with NaN gives false, so NaN is unequal even to
    // itself.
    const Case cases[] = {
        {1, 1, true},         {0.1f, 0.1000001f, false},
        {0.0f, -0.0f, true},  {0, tiny, true},
        {0, 2 * tiny, false}, {nan, nan, false},
        {1, nan, false},      {1, std::nextafter(1.0f, 2.0f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::ApproximatelyEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(FloatExtensions::ApproximatelyUnequal(c.a, c.b), !c.equal) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(FloatExtensions::ApproximatelyEqual(1.0f, 1.05f, 0.1f));
    // 1.25 and 0.25 are exact in binary, so the difference equals the tolerance precisely and
    // tests the bound itself.
    EXPECT_TRUE(FloatExtensions::ApproximatelyEqual(1.0f, 1.25f, 0.25f)) << "the bound is included";
    EXPECT_FALSE(FloatExtensions::ApproximatelyEqual(1.0f, 1.2f, 0.1f));
}

TEST(FloatExtensions, ToMinutesRoundsToThePrecisionWithHalvesToEven) {
    struct Case {
        float seconds;
        int precision;
        const char* text;
    };
    // 100 s is 1.666... minutes, so "1.7" or "1.67". With no decimals, 90 s is 1.5 and 150 s is
    // 2.5, and both go to the even 2. Trailing zeros are dropped: 120 s gives "2", not "2.0".
    const Case cases[] = {
        {90, 1, "1.5"},   {0, 1, "0"},    {100, 1, "1.7"},  {120, 1, "2"}, {-90, 1, "-1.5"},
        {100, 2, "1.67"}, {90, 2, "1.5"}, {61, 3, "1.017"}, {30, 0, "0"},  // 0.5 rounds to even 0
        {90, 0, "2"},     {150, 0, "2"},  {7200, 1, "120"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatExtensions::ToMinutes(c.seconds, c.precision), c.text)
            << c.seconds << "s @" << c.precision;
    EXPECT_EQ(FloatExtensions::ToMinutes(90), "1.5") << "one decimal by default";
}

TEST(IntExtensions, LayerMaskValueSetsBitValueMod32) {
    struct Case {
        int value;
        int32_t mask;
    };
    // The layer is taken modulo 32, so 33 sets bit 1 and -1 sets bit 31. That bit is the sign bit,
    // hence the smallest int32.
    const Case cases[] = {
        {0, 1},   {5, 32}, {31, std::numeric_limits<int32_t>::min()},
        {32, 1},  {33, 2}, {-1, std::numeric_limits<int32_t>::min()},
        {-32, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntExtensions::ToLayerMaskValue(c.value), c.mask) << c.value;
        EXPECT_EQ(IntExtensions::ToLayerMask(c.value).value, c.mask) << c.value;
        EXPECT_EQ(LayerMaskExtensions::ToLayer(IntExtensions::ToLayerMask(c.value).value),
                  ((c.value % 32) + 32) % 32)
            << "the mask holds that one layer";
    }
}

TEST(LayerMaskExtensions, ContainsAndToLayer) {
    // The mask 0b1010 has bits 1 and 3 set, and layer 33 wraps round to 1.
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b1010, 1));
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b1010, 3));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0b1010, 2));
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b1010, 33)) << "layer mod 32";
    EXPECT_TRUE(LayerMaskExtensions::Contains(std::numeric_limits<int32_t>::min(), 31));

    struct Case {
        int32_t mask;
        int layer;
    };
    // With several bits set the highest one counts, so 0b1010 gives 3. An empty mask has no layer
    // and gives the smallest int32, which cannot be mistaken for a layer from 0 to 31.
    const Case cases[] = {
        {1, 0},        {8, 3},
        {1 << 20, 20}, {std::numeric_limits<int32_t>::min(), 31},  // the top layer too
        {0b1010, 3},   {0, std::numeric_limits<int32_t>::min()},   // empty mask
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerMaskExtensions::ToLayer(c.mask), c.layer) << c.mask;
    // Converting to a mask and back must return each of the 32 layers unchanged, the sign bit
    // included.
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(LayerMaskExtensions::ToLayer(IntExtensions::ToLayerMaskValue(layer)), layer);
}

}  // namespace
