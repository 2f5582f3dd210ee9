/*
 * Tests items that are pulled from a start point to a target, alone and as a pair under one group
 * collider. A fixture builds an item with its two points, sound and threshold stages; the test
 * then calls Start, presses, glides and releases in world coordinates, and reads progress, the
 * visible stage and the controller's step index. Items, groups and listeners are in place before
 * Start, and the gesture follows it.
 */
#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "game/LevelActions/ActionTypes/Stretch/StretchGroup.h"
#include "game/LevelActions/ActionTypes/Stretch/StretchItem.h"
#include "game/UI/UiPanel.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::Stretch::StretchGroup;
using game::LevelActions::ActionTypes::Stretch::StretchItem;

// A dough pulled from (0, 0) to (4, 0), with stages at 0, 0.5 and 1.
struct StretchFixture : GestureFixture {
    // Kept in creation order, not threshold order. A second AddStretch appends three more stages,
    // which Shown does not read.
    std::vector<engine::Object*> stages;

    StretchItem& AddStretch(int stepId, glm::vec3 from = {0, 0, 0}, glm::vec3 to = {4, 0, 0}) {
        auto& item = AddItem<StretchItem>(stepId, from, {1, 1});
        item._startPoint = engine::HandleOf(&AddTarget("Start" + std::to_string(stepId), from));
        item._targetPoint = engine::HandleOf(&AddTarget("End" + std::to_string(stepId), to));
        item._completeSound = Clip("stretched");
        for (float threshold : {1.0f, 0.0f, 0.5f}) {  // listed out of order: Init sorts them
            auto& stage = item.Owner().CreateChild("Stage" + std::to_string(threshold));
            stages.push_back(&stage);
            item._objectsWithProgress.push_back({engine::HandleOf(&stage), threshold});
        }
        return item;
    }
    // Which stages show, lowest threshold first.
    std::vector<bool> Shown() const {
        // AddStretch creates the stages as 1, 0, 0.5, so indices 1, 2, 0 give 0, 0.5, 1. Changing
        // the list of thresholds there means changing these indices too.
        return {stages[1]->ActiveSelf(), stages[2]->ActiveSelf(), stages[0]->ActiveSelf()};
    }
};

TEST(StretchItem, ShowsOnlyTheHighestStageReached) {
    StretchFixture f;
    auto& item = f.AddStretch(0);
    f.Start();
    // 0.7 lies between the thresholds 0.5 and 1, so the middle stage shows alone. Exactly 0 still
    // counts as reaching the stage at 0.
    item.HandleProgressObjects(0.7f);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, true, false}));
    item.HandleProgressObjects(0.0f);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{true, false, false}));
}

TEST(StretchItem, AnEarlyReleaseSpringsBackToTheFirstStage) {
    StretchFixture f;
    auto& item = f.AddStretch(0);
    f.Start();
    f.Press({0, 0, 0});
    // The pull ends 2.8 of 4 units towards the target, about 0.7; the tolerance leaves room for
    // the half unit off the line.
    f.Glide({0, 0, 0}, {2.8f, 0.5f, 0}, 5);
    EXPECT_NEAR(item.CurrentProgress(), 0.7f, 0.02f);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, true, false}));
    f.Release();
    EXPECT_EQ(item.CurrentProgress(), 0.0f);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(item.IsCompleted());
}

TEST(StretchItem, PullingPastTheTargetCompletesDuringTheDrag) {
    StretchFixture f;
    auto& item = f.AddStretch(0);
    int ended = 0;
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { ++ended; });
    f.Start();
    f.Press({0, 0, 0});
    // Six units on a path of four pass the target while the finger is still down, so the checks
    // before Release see the completion, the next step and the sound.
    f.Glide({0, 0, 0}, {6, 0, 0}, 6);
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(f.audio->clipsPlayed, std::vector<std::string>{"stretched"});
    f.Release();  // the physical release finds it done
    EXPECT_EQ(ended, 1);
}

TEST(StretchItem, BehindTheStartIsNoProgress) {
    StretchFixture f;
    auto& item = f.AddStretch(0);
    f.Start();
    f.Press({0, 0, 0});
    // Three units the wrong way would be -0.75 of the path; progress is held at 0 instead.
    f.Glide({0, 0, 0}, {-3, 0, 0}, 4);
    EXPECT_EQ(item.CurrentProgress(), 0.0f);
}

TEST(StretchItem, PointsInOnePlaceShowTheFirstStageInsteadOfDividingByZero) {
    StretchFixture f;
    // Start and target coincide, so the path has length 0 and a pull of one unit has nothing to be
    // measured against.
    auto& item = f.AddStretch(0, {1, 1, 0}, {1, 1, 0});
    f.Start();
    f.Press({1, 1, 0});
    f.Glide({1, 1, 0}, {2, 1, 0}, 3);
    EXPECT_EQ(item.CurrentProgress(), 0.0f);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(item.IsCompleted());
}

TEST(StretchItem, OnlyOnItsOwnStep) {
    StretchFixture f;
    // This step is never finished, so step 1 does not become current and a pull long enough to
    // complete the item has no effect.
    f.AddStep(0);
    auto& item = f.AddStretch(1);
    f.Start();
    f.Press({0, 0, 0});
    f.Glide({0, 0, 0}, {6, 0, 0}, 4);
    f.Release();
    EXPECT_FALSE(item.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
}

// Two parallel paths at y = 1 and y = -1 share step 0, and one drag between them has to serve
// both.
struct GroupFixture : StretchFixture {
    StretchGroup* group = nullptr;
    StretchItem* left = nullptr;
    StretchItem* right = nullptr;

    GroupFixture() {
        left = &AddStretch(0, {0, 1, 0}, {4, 1, 0});
        right = &AddStretch(0, {0, -1, 0}, {4, -1, 0});
        left->MarkAsGroupItem();
        // The items' own colliders lie under the group's one large collider.
        left->Owner().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
        right->Owner().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
        auto& area = root->CreateChild("Dough");
        area.SetPosition({2, 0, 0});
        auto& collider = area.AddComponent<engine::BoxCollider2D>();
        // Around (2, 0), 6 by 4 spans x from -1 to 5 and y from -2 to 2: both paths and the press
        // at the origin.
        collider.size = {6, 4};
        group = &area.AddComponent<StretchGroup>();
        group->_collider = engine::HandleOf(collider);
        group->_items = {engine::HandleOf(*left), engine::HandleOf(*right)};
    }
};

TEST(StretchGroup, OneDragStretchesBothAndTheColliderGoesOffOnceBothAreDone) {
    GroupFixture f;
    f.Start();
    f.Press({0, 0, 0});
    f.Glide({0, 0, 0}, {5, 0, 0}, 5);
    EXPECT_TRUE(f.left->IsCompleted());
    EXPECT_TRUE(f.right->IsCompleted());
    // The collider stays on while the finger is down, even with both items done; the release
    // switches it off.
    EXPECT_TRUE(f.group->_collider->Enabled());
    f.Release();
    EXPECT_FALSE(f.group->_collider->Enabled());
}

TEST(StretchGroup, NothingStretchesWhileInputIsBlocked) {
    GroupFixture f;
    auto& panel = f.AddPanel("Pause");
    f.Start();
    // Raised after Start but before the press, so the whole gesture falls inside the block.
    panel.Set(true, true);
    f.Press({0, 0, 0});
    f.Glide({0, 0, 0}, {5, 0, 0}, 5);
    f.Release();
    EXPECT_FALSE(f.left->IsCompleted());
    EXPECT_FALSE(f.right->IsCompleted());
    EXPECT_EQ(f.left->CurrentProgress(), 0.0f);
    EXPECT_TRUE(f.group->_collider->Enabled());
}

}  // namespace
}  // namespace leveltest
