// Transforms: local and world space, reparenting, Euler rotations.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/World.h"
#include "tests/engine/objects/Recorder.h"

namespace {

using engine::Object;
using engine::World;

// Compares each axis on its own, so a failure shows which one is off. The default tolerance leaves
// room for float error after several rotations.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what = "", float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// Same rotation (q and -q are the same rotation).
void ExpectSameRotation(glm::quat a, glm::quat b, const char* what = "") {
    // For unit quaternions the dot product is 1 or -1 when the rotations agree. Taking the
    // absolute value accepts both signs.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f, 1e-5f) << what;
}

// A parent with all three parts of a transform set, a child under it, and a separate root object
// for the reparenting tests.
class Transform : public ::testing::Test {
protected:
    World world;
    Object& parent = world.ActiveScene().CreateObject("parent");
    Object& child = parent.CreateChild("child");
    Object& other = world.ActiveScene().CreateObject("other");

    void SetUp() override {
        // Moved, turned a quarter anticlockwise, stretched on x and y only.
        parent.SetLocalPosition({10, 0, 1});
        // Turns +x onto +y and +y onto -x, which the expected values below rely on.
        parent.SetLocalEulerAngles({0, 0, 90});
        parent.SetLocalScale({2, 2, 1});
    }
};

TEST_F(Transform, ARootObjectsWorldIsItsLocal) {
    other.SetLocalPosition({1, 2, 3});
    ExpectNear(other.Position(), {1, 2, 3});
    // This object has no turn or stretch, so the point is simply shifted: (1, 0, 0) + (1, 2, 3) =
    // (2, 2, 3).
    ExpectNear(other.TransformPoint({1, 0, 0}), {2, 2, 3});
    other.SetPosition({-1, 0, 4});
    ExpectNear(other.LocalPosition(), {-1, 0, 4});
}

TEST_F(Transform, ChildPositionGoesThroughTheParentsScaleRotationAndTranslation) {
    struct Case {
        glm::vec3 local, world;
    };
    // In the last case (1, 1, -2) is scaled to (2, 2, -2), turned to (-2, 2, -2) and moved by (10,
    // 0, 1) to (8, 2, -1). Another order of the three steps would end elsewhere.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 1}},  {{1, 0, 0}, {10, 2, 1}},  // x scaled by 2, then turned onto +y
        {{0, 1, 0}, {8, 0, 1}},                             // y turned onto -x
        {{0, 0, 5}, {10, 0, 6}},                            // z kept (scale 1 on z)
        {{1, 1, -2}, {8, 2, -1}},
    };
    for (const auto& c : cases) {
        child.SetLocalPosition(c.local);
        ExpectNear(child.Position(), c.world, "local to world");
        ExpectNear(parent.TransformPoint(c.local), c.world, "TransformPoint");
        ExpectNear(parent.InverseTransformPoint(c.world), c.local, "InverseTransformPoint");
        // Clears the position, so the check after SetPosition can't pass on the value left from
        // above.
        child.SetLocalPosition({});
        child.SetPosition(c.world);
        ExpectNear(child.LocalPosition(), c.local, "SetPosition");
    }
}

// Turns about the same axis add up, 90 + 30 = 120, and scales multiply per axis: 3 * 2 = 6, 1 * 2
// = 2 and 1 * 1 = 1.
TEST_F(Transform, WorldRotationAndScaleCombineWithTheParents) {
    child.SetLocalEulerAngles({0, 0, 30});
    child.SetLocalScale({3, 1, 1});
    ExpectNear(child.EulerAngles(), {0, 0, 120});
    ExpectSameRotation(child.Rotation(), glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 0, 1)));
    ExpectNear(child.LossyScale(), {6, 2, 1});
}

TEST_F(Transform, ReparentingKeepsTheWorldPoseByDefault) {
    other.SetLocalPosition({4, 4, 2});
    other.SetLocalEulerAngles({0, 0, 135});
    other.SetLocalScale({4, 2, 1});
    // Keeping the world pose means working out new local values against the parent: the turn
    // becomes 135 - 90 = 45, and the scale (4 / 2, 2 / 2, 1 / 1) = (2, 1, 1).
    other.SetParent(&parent);
    EXPECT_EQ(other.Parent(), &parent);
    EXPECT_EQ(parent.ChildCount(), 2u);
    ExpectNear(other.Position(), {4, 4, 2}, "position");
    ExpectNear(other.EulerAngles(), {0, 0, 135}, "rotation");
    ExpectNear(other.LossyScale(), {4, 2, 1}, "scale");
    ExpectNear(other.LocalEulerAngles(), {0, 0, 45}, "local rotation");
    ExpectNear(other.LocalScale(), {2, 1, 1}, "local scale");

    // At the root, local and world are the same again, so the local values must return to what was
    // set at the start.
    other.SetParent(nullptr);
    EXPECT_EQ(other.Parent(), nullptr);
    ExpectNear(other.Position(), {4, 4, 2}, "back at the root");
    ExpectNear(other.LocalPosition(), {4, 4, 2});
    ExpectNear(other.LocalScale(), {4, 2, 1});
}

TEST_F(Transform, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
    other.SetLocalPosition({1, 0, 0});
    other.SetParent(&parent, false);
    ExpectNear(other.LocalPosition(), {1, 0, 0});
    // The same local values now count from the parent: (1, 0, 0) is doubled, turned to (0, 2, 0)
    // and moved to (10, 2, 1).
    ExpectNear(other.Position(), {10, 2, 1});
}

// Keeping the world pose divides by the parent's scale, which is zero on x here. No infinity or
// NaN may come out of that, as it would spread to everything below.
TEST_F(Transform, AParentScaledToZeroGivesFiniteLocalValues) {
    parent.SetLocalScale({0, 2, 1});
    other.SetLocalPosition({3, 4, 5});
    other.SetParent(&parent);
    glm::vec3 local = other.LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    // From the parent's position the offset is (-7, 4, 4). Turned back a quarter it is (4, 7, 4).
    // Dividing by the scale gives 7 / 2 = 3.5 on y and 4 on z, while x can't be recovered and
    // becomes 0.
    ExpectNear(local, {0, 3.5f, 4}, "the flattened axis reads 0");
    EXPECT_TRUE(std::isfinite(other.LocalScale().x));
    parent.SetLocalScale({2, 2, 1});
    // The lost x offset doesn't come back: (0, 3.5, 4) scales to (0, 7, 4), turns to (-7, 0, 4)
    // and lands on (3, 0, 5), not on the old (3, 4, 5).
    ExpectNear(other.Position(), {3, 0, 5}, "on the parent's y axis once it grows back");
}

// Such a link would close a loop, and a walk up the parents would never end.
TEST_F(Transform, AnObjectCannotBeParentedUnderItselfOrItsSubtree) {
    Object& grandchild = child.CreateChild("grandchild");
    EXPECT_THROW(parent.SetParent(&grandchild), engine::InvalidOperationException);
    EXPECT_THROW(parent.SetParent(&parent), engine::InvalidOperationException);
    // The refused calls must leave the tree as it was, with parent still a root and the path
    // unchanged.
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(grandchild.Path(), "parent/child/grandchild");
}

// Reparenting changes the effective state without touching the object's own flag, so the move
// itself has to send the callbacks.
TEST_F(Transform, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    // A local of the test body, so it is gone before the fixture's world. The recorder writes to
    // it when freed, so it must be destroyed before this test ends.
    testing_objects::Journal j;
    testing_objects::AddRecorded(other, j);
    parent.SetActive(false);
    j.Take();
    other.SetParent(&parent);
    EXPECT_EQ(j.Take(), (testing_objects::Lines{"other.disable"}));
    other.SetParent(nullptr);
    EXPECT_EQ(j.Take(), (testing_objects::Lines{"other.enable"}));
    other.Destroy();
    world.RunFrames(1);  // freed while the journal still lives
}

// The object is a root at the origin with no scaling, so TransformPoint shows the rotation alone.
TEST(EulerRotation, TurnsAboutZThenXThenY) {
    World world;
    Object& o = world.ActiveScene().CreateObject("o");
    struct Case {
        glm::vec3 euler, in, out;
    };
    // In the last case the turn about z takes (1, 0, 0) to (0, 1, 0), and the turn about y then
    // leaves it there, since it lies on that axis. Turning about y first would give (0, 0, -1).
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
        {{0, 0, 180}, {1, 2, 0}, {-1, -2, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 180, 0}, {1, 0, 3}, {-1, 0, -3}},  // a sprite flipped to face the other way
        // z first, then x: (1,0,0) -> (0,1,0) -> (0,0,1). Any other order gives another answer.
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        o.SetLocalEulerAngles(c.euler);
        ExpectNear(o.TransformPoint(c.in), c.out, "rotated point");
    }
}

// Reads a child's world rotation, clears the child and sets that rotation back. The pose must
// return even where the angles themselves may be read back differently.
TEST(EulerRotation, WorldRotationSurvivesTheRoundTripThroughEulerAngles) {
    World world;
    Object& parent = world.ActiveScene().CreateObject("parent");
    Object& child = parent.CreateChild("child");
    // Includes x at 90 and -90, where the y and z turns act about the same line and many angle
    // sets give one rotation, and a z of 250, which may be read back as -110.
    const glm::vec3 cases[] = {{30, 45, 60}, {-20, 170, 5}, {90, 30, 0},
                               {-90, 0, 45}, {0, 0, 250},   {10, 0, 0}};
    // With a turned parent, SetRotation also has to take the parent's rotation out of the world
    // value to get the local one.
    for (glm::vec3 parentEuler : {glm::vec3(0), glm::vec3(15, -30, 70)}) {
        parent.SetLocalEulerAngles(parentEuler);
        for (glm::vec3 euler : cases) {
            child.SetLocalEulerAngles(euler);
            glm::quat world = child.Rotation();
            glm::vec3 worldPoint = child.TransformPoint({1, 2, 3});
            // Back to no rotation, so the checks below depend on SetRotation and not on the angles
            // set above.
            child.SetLocalEulerAngles({});
            child.SetRotation(world);
            ExpectSameRotation(child.Rotation(), world, "SetRotation");
            ExpectNear(child.TransformPoint({1, 2, 3}), worldPoint, "same pose");
            // The angles themselves are compared just where they are well defined: x away from 90
            // degrees either way, and no turn from the parent.
            if (parentEuler == glm::vec3(0) && std::abs(euler.x) < 89) {
                glm::vec3 back = child.LocalEulerAngles();
                for (int axis = 0; axis < 3; ++axis) {
                    // Angles a full turn apart are equal. Reading -110 for 250 differs by 360,
                    // which wraps to 0. A difference of 359.9995 is also close, and the smaller of
                    // it and its complement gives 0.0005.
                    float diff = std::fmod(std::abs(back[axis] - euler[axis]), 360.0f);
                    EXPECT_NEAR(std::min(diff, 360.0f - diff), 0.0f, 1e-3f) << "axis " << axis;
                }
            }
        }
    }
}

}  // namespace
