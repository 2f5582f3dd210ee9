/*
 * These checks place 2D colliders in a scene and ask them for point overlap and world bounds under
 * different transforms. Each test builds its own World, adds a collider to an object in the active
 * scene, changes the transform or the shape, and queries at once. No frame runs between a change
 * and the query, so the collider has to answer from the transform and shape as they stand at the
 * call. Probe points lie just inside and just outside an expected edge.
 */
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::PolygonCollider2D;
using engine::World;

TEST(Collider, BoxFollowsPositionRotationScaleAndOffset) {
    World world;
    auto& o = world.ActiveScene().CreateObject("Box");
    auto& box = o.AddComponent<BoxCollider2D>();
    box.size = {2.0f, 1.0f};
    box.offset = {1.0f, 0.0f};
    o.SetLocalPosition({10, 5, 0});
    o.SetLocalEulerAngles({0, 0, 90});  // the box's long side now points up
    // Shape centre: offset (1, 0) turned by 90 degrees -> (0, 1) from the object.
    EXPECT_TRUE(box.OverlapPoint({10.0f, 6.0f}));
    EXPECT_TRUE(box.OverlapPoint({10.0f, 6.9f}));
    // The turn makes the box's height of 1 its width, so x reaches from 9.5 to 10.5.
    EXPECT_TRUE(box.OverlapPoint({10.45f, 6.0f}));
    EXPECT_FALSE(box.OverlapPoint({10.6f, 6.0f}));
    EXPECT_FALSE(box.OverlapPoint({11.0f, 5.0f}));  // where the unrotated box would be

    // Scaling by 3 makes the box 6 long and moves its offset to 3, so the centre is (10, 8) and y
    // runs from 5 to 11.
    o.SetLocalScale({3, 1, 1});  // along the rotated x axis, which now points up; the offset scales too
    EXPECT_TRUE(box.OverlapPoint({10.0f, 10.9f}));
    EXPECT_FALSE(box.OverlapPoint({10.0f, 11.1f}));
    EXPECT_FALSE(box.OverlapPoint({10.6f, 8.0f}));
    auto b = box.WorldBounds();
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, 5.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 11.0f, 1e-4f);
}

TEST(Collider, ParentTransformApplies) {
    World world;
    auto& parent = world.ActiveScene().CreateObject("Parent");
    parent.SetLocalPosition({-2, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 1, 0});
    auto& circle = child.AddComponent<CircleCollider2D>();  // radius 0.5 -> 1 in the world
    // The child's centre is the parent's -2 plus 2 * 1 in x, and 2 * 1 in y: (0, 2).
    EXPECT_TRUE(circle.OverlapPoint({0.0f, 2.0f}));
    EXPECT_TRUE(circle.OverlapPoint({0.95f, 2.0f}));
    EXPECT_FALSE(circle.OverlapPoint({1.05f, 2.0f}));
}

TEST(Collider, CircleUnderUnevenScaleIsAnEllipse) {
    World world;
    auto& o = world.ActiveScene().CreateObject("Plate");
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.radius = 1.0f;
    o.SetLocalScale({2, 1, 1});
    EXPECT_TRUE(circle.OverlapPoint({1.9f, 0.0f}));
    // The half axes are 2 and 1, so a circle grown by the larger factor would wrongly hold this
    // point.
    EXPECT_FALSE(circle.OverlapPoint({0.0f, 1.1f}));
    o.SetLocalEulerAngles({0, 0, 90});
    auto b = circle.WorldBounds();
    EXPECT_NEAR(b.max.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 2.0f, 1e-4f);
    EXPECT_TRUE(circle.OverlapPoint({0.0f, 1.9f}));
    EXPECT_FALSE(circle.OverlapPoint({1.1f, 0.0f}));
}

TEST(Collider, ConcavePolygonLeavesItsNotchOut) {
    World world;
    auto& o = world.ActiveScene().CreateObject("L");
    auto& poly = o.AddComponent<PolygonCollider2D>();
    // An L: the square 0..2 without its top-right quarter.
    poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(poly.OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly.OverlapPoint({1.5f, 0.5f}));
    // This point is inside the bounding box but in the missing quarter, so a bounds test alone
    // would fail here.
    EXPECT_FALSE(poly.OverlapPoint({1.5f, 1.5f}));
    EXPECT_FALSE(poly.OverlapPoint({-0.1f, 0.5f}));
    auto b = poly.WorldBounds();
    EXPECT_EQ(b.min, glm::vec2(0, 0));
    EXPECT_EQ(b.max, glm::vec2(2, 2));

    poly.points.resize(2);  // not a shape any more
    // The point lies on the segment that is left, yet two points enclose no area.
    EXPECT_FALSE(poly.OverlapPoint({0.5f, 0.0f}));
}

TEST(Collider, ZeroScaleContainsNothing) {
    World world;
    auto& o = world.ActiveScene().CreateObject("Flat");
    auto& box = o.AddComponent<BoxCollider2D>();
    o.SetLocalScale({0, 1, 1});
    // The origin is the box's own centre, so the zero x scale alone must make this false.
    EXPECT_FALSE(box.OverlapPoint({0.0f, 0.0f}));
    o.SetLocalScale({1, 1, 0});  // a flat z scale does not matter to a 2D shape
    EXPECT_TRUE(box.OverlapPoint({0.0f, 0.0f}));
}

}  // namespace
