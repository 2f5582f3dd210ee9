/*
 * Checks the low-level mechanics of the action types directly, without playing a whole drag: the
 * drawing order of a held item, the search for the nearest target, completing a step, and turning
 * a screen point into a world point. Only the step test needs a level; the others build just the
 * objects they pass in.
 */
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "game/LevelActions/ActionMechanics.h"

// The drag-to-target tests cover the mechanics that type uses; these cover what only the other action
// types will: the list-based raise, the search over targets that can be used up, and the advance that
// ignores groups.
namespace leveltest {
namespace {

using namespace game::LevelActions;

TEST(ActionMechanics, RaiseByListCountsFromTheHeldOrderAndRestoreFromTheRestingOne) {
    engine::World world;
    auto& item = world.ActiveScene().CreateObject("Brush");
    auto& main = item.AddComponent<engine::SpriteRenderer>();
    main.SetSortingOrder(4);
    auto& tip = item.CreateChild("Tip").AddComponent<engine::SpriteRenderer>();
    auto& drop = item.CreateChild("Drop").AddComponent<engine::SpriteRenderer>();
    auto& unlisted = item.CreateChild("Shine").AddComponent<engine::SpriteRenderer>();
    unlisted.SetSortingOrder(8);
    std::vector<engine::Handle<engine::SpriteRenderer>> children{
        engine::HandleOf(tip), {}, engine::HandleOf(drop)};

    // The main sprite goes to 999 and each listed child to 999 + 1 + its index: the tip at index 0
    // gets 1000, the drop at index 2 gets 1002. A sprite not in the list keeps its order.
    RaiseByList(main, children);
    EXPECT_EQ(main.GetSortingOrder(), 999);
    EXPECT_EQ(tip.GetSortingOrder(), 1000);
    EXPECT_EQ(drop.GetSortingOrder(), 1002);  // its place in the list counts, the empty entry too
    EXPECT_EQ(unlisted.GetSortingOrder(), 8);

    // Children are placed anew from the given resting order, 4 + 1 + index, so the tip gets 5 and
    // the drop 7; orders they had before the raise are not brought back.
    RestoreByList(main, children, 4);
    EXPECT_EQ(main.GetSortingOrder(), 4);
    EXPECT_EQ(tip.GetSortingOrder(), 5);
    EXPECT_EQ(drop.GetSortingOrder(), 7);
    EXPECT_EQ(unlisted.GetSortingOrder(), 8);
}

struct Plate : engine::Component {
    bool used = false;
};

TEST(ActionMechanics, NearestTargetPassesOverUsedAndDestroyedCandidates) {
    engine::World world;
    auto make = [&](const char* name, glm::vec3 at) -> Plate& {
        auto& o = world.ActiveScene().CreateObject(name);
        o.SetPosition(at);
        return o.AddComponent<Plate>();
    };
    auto& near = make("Near", {1, 0, 0});
    auto& gone = make("Gone", {0.5f, 0, 0});
    auto& far = make("Far", {0, 50000, 9});
    std::vector<engine::Handle<Plate>> plates{engine::HandleOf(near), engine::HandleOf(gone),
                                              engine::HandleOf(far)};
    // Destroyed but still listed, and nearer than the others at 0.5, so a search that did not pass
    // over dead handles would choose it.
    gone.Owner().Destroy();
    world.RunFrames(1);

    auto unused = [](const Plate& p) { return !p.used; };
    auto best = FindNearestTarget(glm::vec3(0), plates, UnboundedSearchStart, unused);
    EXPECT_EQ(best.target, &near);
    EXPECT_FLOAT_EQ(best.sqrDistance, 1.0f);

    near.used = true;
    best = FindNearestTarget(glm::vec3(0), plates, UnboundedSearchStart, unused);
    EXPECT_EQ(best.target, &far);  // unbounded: however far, it is found
    best = FindNearestTarget(glm::vec3(0), plates, DragToTargetSearchStart, unused);
    EXPECT_EQ(best.target, nullptr);  // 50000 squared is past the drag-to-target start
    // A miss hands back the starting bound unchanged, so the target, not the distance, tells
    // whether something was found.
    EXPECT_EQ(best.sqrDistance, DragToTargetSearchStart);

    far.used = true;
    best = FindNearestTarget(glm::vec3(0), plates, UnboundedSearchStart, unused);
    EXPECT_EQ(best.target, nullptr);
}

TEST(ActionMechanics, AlwaysAdvancingStepsMoveTheLevelOnEvenInAGroup) {
    for (Advance advance : {Advance::UnlessInGroup, Advance::Always}) {
        LevelFixture f;
        auto& step = f.AddStep(0);
        f.AddStep(1);
        step.JoinGroup();
        f.Start();
        CompleteStep(step, *f.controller, advance);
        EXPECT_TRUE(step.IsCompleted());
        EXPECT_EQ(f.controller->CurrentStepIndex, advance == Advance::Always ? 1 : 0);
    }
}

TEST(ActionMechanics, PointerPointLiesOnTheTablePlane) {
    engine::Camera camera;
    camera.SetPosition({2, 1});
    glm::vec3 centre = PointerPoint(&camera, camera.ScreenSize() * 0.5f);
    EXPECT_EQ(centre, glm::vec3(2, 1, 0));
    glm::vec3 corner = PointerPoint(&camera, {0, 0});
    // The screen's origin is its top-left corner, so y turns over: with the camera at (2, 1) the
    // corner lies at (-7.6, 6.4), half a view of 9.6 by 5.4 away.
    EXPECT_NEAR(corner.x, 2 - 9.6f, 1e-4f);
    EXPECT_NEAR(corner.y, 1 + 5.4f, 1e-4f);
    EXPECT_EQ(corner.z, 0.0f);
}

}  // namespace
}  // namespace leveltest
