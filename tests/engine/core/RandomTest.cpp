// The seedable random source: bounds, determinism, the unit circle.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using engine::Random;

// The set serves twice: no draw may fall outside it, and every member must be drawn at least once.
struct IntRangeCase {
    int min, max;
    std::set<int> possible;
    friend void PrintTo(const IntRangeCase& c, std::ostream* os) {
        *os << "[" << c.min << ", " << c.max << ")";
    }
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, DrawsEveryValueOfTheRangeAndNothingElse) {
    const auto& tc = GetParam();
    // A fixed seed makes the run repeatable. With at most three possible values, 2000 draws leave
    // practically no chance of missing one.
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(tc.min, tc.max);
        ASSERT_TRUE(tc.possible.count(v)) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen, tc.possible);
}

// The first bound is the included one whichever way the range runs, so 3 to 0 gives 3, 2 and 1 but
// not 0.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 3, {0, 1, 2}},     // upper bound excluded
                                           IntRangeCase{-2, 1, {-2, -1, 0}},  // negative
                                           IntRangeCase{5, 6, {5}},           // one value
                                           IntRangeCase{4, 4, {4}},           // equal bounds: the lower
                                           IntRangeCase{3, 0, {1, 2, 3}}));   // reversed: (max, min]

TEST(Random, FloatDrawIncludesBothBounds) {
    // Over an interval one float step wide, both ends come up: neither bound is excluded.
    Random random(11);
    // The next float after 1 has no float between it and 1, so a draw can only be one end or the
    // other.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        float v = random.Range(lo, hi);
        ASSERT_TRUE(v == lo || v == hi) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));
    // Equal bounds are a valid request and give that value.
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatDrawStaysInsideWideIntervals) {
    Random random(3);
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = random.Range(-2.0f, 6.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 6.0f);
        // Drawn from the same generator between the range draws; both 0 and 1 are accepted.
        float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += v;
    }
    // The middle of -2 and 6 is 2. The mean of 5000 uniform draws strays by about 0.03, so 0.15
    // leaves ample room.
    EXPECT_NEAR(sum / 5000, 2.0, 0.15) << "roughly uniform";
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // This generator has already made 20 draws, so getting the first value again shows that its
    // state was replaced.
    a.Seed(42);
    EXPECT_EQ(a.Range(0, 1000), sa[0]) << "reseeding restarts the sequence";
}

TEST(Random, PointsInsideTheUnitCircleCoverIt) {
    Random random(5);
    int quadrants[4] = {};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        glm::vec2 p = random.InsideUnitCircle();
        float length = std::sqrt(p.x * p.x + p.y * p.y);
        // The small allowance covers rounding in the square root and the products.
        ASSERT_LE(length, 1.0f + 1e-6f);
        // Builds an index from the signs: a negative x adds 1 and a negative y adds 2, so (-0.3,
        // 0.2) counts in slot 1.
        quadrants[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)]++;
        // A radius drawn evenly from 0 to 1 would put only about 29% of the points out here, which
        // the final check would reject.
        if (length > 0.7071f) ++outerRing;
    }
    // An even spread gives about 1000 points in each quadrant.
    for (int q : quadrants)
        EXPECT_GT(q, 800);
    // Uniform over the area: half of the points lie outside radius 1/sqrt(2).
    EXPECT_NEAR(outerRing / 4000.0, 0.5, 0.05);
}

}  // namespace
