/*
 * Checks copying a world pose from one object to another and destroying an object's children. The
 * call only requests the destruction, which is carried out when a frame runs, so the test looks at
 * the children both before and after RunFrames.
 */
#include "game/Extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/objects/World.h"

namespace {

using engine::Object;
using game::Extensions::TransformExtensions;

struct DestroyLog : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(Owner().Name()); }
};

TEST(TransformExtensions, SetPositionAndRotationCopiesTheWorldPose) {
    engine::World world;
    Object& parent = world.ActiveScene().CreateObject("parent");
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    Object& target = parent.CreateChild("target");
    target.SetLocalPosition({1, 0, 2});
    target.SetLocalEulerAngles({0, 0, 30});
    Object& mover = world.ActiveScene().CreateObject("mover");
    mover.SetLocalScale({2, 2, 2});

    TransformExtensions::SetPositionAndRotation(mover, target);
    // The parent's 90 degrees turn the offset (1, 0, 2) into (0, 1, 2); its position adds 5 on x,
    // and the angles add up to 120.
    glm::vec3 p = mover.Position();
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 2, 1e-4f);
    EXPECT_NEAR(mover.EulerAngles().z, 120, 1e-3f);
    EXPECT_EQ(mover.LocalScale(), glm::vec3(2)) << "scale is not part of it";
}

TEST(TransformExtensions, DestroyAllChildrenFromTheLastToTheFirst) {
    // Declared before the world so that it outlives the components that point to it.
    std::vector<std::string> destroyed;
    engine::World world;
    Object& tray = world.ActiveScene().CreateObject("tray");
    for (const char* name : {"a", "b", "c"})
        tray.CreateChild(name).AddComponent<DestroyLog>().log = &destroyed;

    TransformExtensions::DestroyAllChildren(tray);
    EXPECT_EQ(tray.ChildCount(), 3u) << "deferred to the end of the frame";
    world.RunFrames(1);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(tray.ChildCount(), 0u);
    TransformExtensions::DestroyAllChildren(tray);  // nothing left: nothing happens
}

}  // namespace
