/*
 * Covers helpers for replacing vector components, testing ranges, projecting on a line, stepping
 * toward a point, picking random points and testing what a camera sees. ProjectOnLine and
 * ClampToLine work as a pair: the first treats the line as endless, the second pulls the result
 * back between the ends. The random test seeds the global generator and checks bounds over many
 * draws, while the geometry is checked against tables of worked cases.
 */
#include "game/Extensions/VectorExtensions.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {

using game::Extensions::VectorExtensions;
using game::Extensions::VectorFactory;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(VectorExtensions, ComponentReplacement) {
    const glm::vec3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::Set(v, 7), glm::vec3(7, 7, 7));
    EXPECT_EQ(VectorExtensions::SetX(v, 9), glm::vec3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::SetY(v, 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::SetZ(v, 9), glm::vec3(1, 2, 9));
    EXPECT_EQ(VectorFactory::Create(4), glm::vec3(4, 4, 4));
    EXPECT_EQ(VectorFactory::CreateX(v, 0), glm::vec3(0, 2, 3));
    EXPECT_EQ(VectorFactory::CreateY(v, 0), glm::vec3(1, 0, 3));
}

TEST(VectorExtensions, RangeTests) {
    struct Case {
        glm::vec3 a, b;
        float range;
        bool inRange, inRangeXZ;
    };
    // The offset (3, 0, 4) is 5 long and lies in the XZ plane, so both tests agree on it. From (1,
    // 5, 1) to (1, -5, 2) the full distance is about 10.05 but only 1 on the ground.
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 4}, 5, true, true},  // on the boundary counts
        {{0, 0, 0}, {3, 0, 4}, 4.99f, false, false},
        {{0, 0, 0}, {0, 10, 0}, 1, false, true},  // height does not count on the ground plane
        {{1, 5, 1}, {1, -5, 2}, 1, false, true},
        {{0, 0, 0}, {0, 0, 0}, 0, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VectorExtensions::IsInRange(c.a, c.b, c.range), c.inRange);
        EXPECT_EQ(VectorExtensions::IsInRangeXZ(c.a, c.b, c.range), c.inRangeXZ);
    }
}

TEST(VectorExtensions, ProjectOnTheUnboundedLineThenClampToTheSegment) {
    struct Case {
        const char* name;
        glm::vec2 point, start, end, projected, clamped;
    };
    // For the diagonal, (0, 2) against (2, 2) gives 4 / 8, half-way along the line, so (1, 1). A
    // line of zero length would divide by zero in that formula, and one only 0.000005 long is
    // treated alike: the start is returned, where the formula would give about (3, 1). With
    // reversed ends the clamp has to order each pair of coordinates first.
    const Case cases[] = {
        {"above the middle", {2, 3}, {0, 0}, {4, 0}, {2, 0}, {2, 0}},
        {"beyond the end", {6, 1}, {0, 0}, {4, 0}, {6, 0}, {4, 0}},
        {"before the start", {-3, -2}, {0, 0}, {4, 0}, {-3, 0}, {0, 0}},
        {"diagonal", {0, 2}, {0, 0}, {2, 2}, {1, 1}, {1, 1}},
        {"diagonal past the far end", {5, 5}, {0, 0}, {2, 2}, {5, 5}, {2, 2}},
        {"reversed ends", {5, 1}, {4, 0}, {0, 0}, {5, 0}, {4, 0}},
        {"degenerate line", {3, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"shorter than the limit", {3, 3}, {1, 1}, {1.000005f, 1}, {1, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        glm::vec2 projected = VectorExtensions::ProjectOnLine(c.point, c.start, c.end);
        ExpectNear(projected, c.projected, c.name);
        ExpectNear(VectorExtensions::ClampToLine(projected, c.start, c.end), c.clamped, c.name);
    }
    // Clamping alone works per coordinate, off the line too.
    ExpectNear(VectorExtensions::ClampToLine({9, -9}, {0, 0}, {4, 2}), {4, 0}, "per coordinate");
}

TEST(VectorExtensions, MoveByDistanceTo) {
    struct Case {
        glm::vec3 from, to;
        float distance;
        glm::vec3 expected;
    };
    // (0, -8, 6) is 10 away, so 5 covers half of it. Equal points with distance 0 must return the
    // target, not the NaN of a division by zero length.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {0, 3, 4}, 5, {0, 3, 4}},  // exactly within reach: arrives
        {{0, 0, 0}, {0, 3, 4}, 7, {0, 3, 4}},
        {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
        {{0, 0, 0}, {0, -8, 6}, 5, {0, -4, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VectorExtensions::MoveByDistanceTo(c.from, c.to, c.distance), c.expected);
}

TEST(VectorExtensions, RandomPointsStayWhereTheySay) {
    // A fixed seed makes each run draw the same points, so the checks near both ends cannot pass
    // once and fail the next time.
    engine::Random::Global().Seed(9);
    const glm::vec3 from{1, 2, 3}, to{5, 2, -1};
    bool sawNearStart = false, sawNearEnd = false;
    for (int i = 0; i < 500; ++i) {
        glm::vec3 p = VectorExtensions::RandomPointOnLine(from, to);
        // Recovers the fraction along the segment from x, which then predicts z.
        float t = (p.x - from.x) / (to.x - from.x);
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 1);
        EXPECT_NEAR(p.z, from.z + (to.z - from.z) * t, 1e-4f) << "on the segment";
        EXPECT_FLOAT_EQ(p.y, 2);
        sawNearStart |= t < 0.1f;
        sawNearEnd |= t > 0.9f;

        glm::vec3 q = VectorExtensions::GetRandomInRadiusXZ(from, 2);
        EXPECT_EQ(q.y, from.y);
        ASSERT_LE(glm::length(glm::vec2(q.x - from.x, q.z - from.z)), 2.0f + 1e-5f);

        float r = VectorExtensions::GetRandom({-1, 3});
        ASSERT_GE(r, -1);
        ASSERT_LE(r, 3);
    }
    EXPECT_TRUE(sawNearStart && sawNearEnd);
    // An empty range still gives its one value.
    EXPECT_EQ(VectorExtensions::GetRandom({2, 2}), 2);
}

TEST(VectorExtensions, IsOnScreenMeasuresTheViewportWithAnOffsetOnEverySide) {
    // 16:9, 10.8 units tall, looking at (2, 1): the view spans x -7.6..11.6 and y -4.4..6.4, and a
    // tenth of the viewport is 1.92 units across and 1.08 up.
    engine::Camera camera;
    camera.SetScreenSize({1920, 1080});
    camera.SetPosition({2, 1});
    struct Case {
        glm::vec3 pos;
        glm::vec2 offset;
        bool onScreen;
    };
    // With an offset of 0.1 the left edge moves from -7.6 to -9.52, which takes in -7.7 but not
    // -9.6. With -0.6 the sides move in by 11.52 each, to 3.92 on the left and 0.08 on the right,
    // so no x lies between them.
    const Case cases[] = {
        {{2, 1, 0}, {0, 0}, true},
        {{11.5f, 6.3f, -3}, {0, 0}, true},  // near the corner; z does not
                                            // count
        {{-7.7f, 1, 0}, {0, 0}, false},
        {{2, 6.5f, 0}, {0, 0}, false},
        {{11.7f, 1, 0}, {0, 0}, false},
        {{2, -4.5f, 0}, {0, 0}, false},
        {{-7.7f, 1, 0}, {0.1f, 0}, true},
        {{2, 6.5f, 0}, {0, 0.1f}, true},
        {{-9.6f, 1, 0}, {0.1f, 0}, false},  // widened by a tenth, not more
        {{2, 1, 0}, {-0.6f, 0}, false},     // a negative offset narrows it past the middle
    };
    for (const Case& c : cases)
        EXPECT_EQ(VectorExtensions::IsOnScreen(c.pos, camera, c.offset), c.onScreen)
            << c.pos.x << "," << c.pos.y << " offset " << c.offset.x << "," << c.offset.y;
}

}  // namespace
