/*
 * Runs groups, tappable knobs and loose props in a scripted level and reads back what a player
 * would notice: position, sorting order, played clips and the current step. Each test builds and
 * wires its objects under the fixture's root, calls Start, and only then presses, moves, releases
 * or finishes steps. Event handlers write into locals of the test, so the order of events can be
 * compared as well as their number. Tests that block input do it through a panel that is switched
 * on and off between pointer moves.
 */
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "game/LevelActions/ActionTypes/ClickableItem.h"
#include "game/LevelActions/ActionTypes/DraggableGroup.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::ClickableItem;
using game::LevelActions::ActionTypes::DraggableGroup;
using game::LevelActions::ActionTypes::DraggableItem;
using Strings = std::vector<std::string>;

// The group holds handles to steps that already exist, so members are created first. The caller
// still sets the custom target fields afterwards, before Start.
DraggableGroup& AddGroup(LevelFixture& f, const std::vector<TestStep*>& members) {
    auto& group = f.root->CreateChild("Group").AddComponent<DraggableGroup>();
    for (TestStep* member : members)
        group._draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(member));
    return group;
}

// Members of step 0 completed one after another; the step the level is on after each completion.
struct GroupCase {
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int members;
    bool useCustom;
    // Has no effect while useCustom is false: AllOfTwo carries -1 and still advances at its second
    // member.
    int customAmount;
    // Needs one entry per member, because the loop indexes it by member and the final check reads
    // back().
    std::vector<int> stepAfterEach;
};

class DraggableGroupCount : public ::testing::TestWithParam<GroupCase> {};

// In TwoOfThree the second Finish moves the level from 0 to 1. The third leaves it at 1 and must
// not raise Completed again, so the listener has seen just {1}.
TEST_P(DraggableGroupCount, AdvancesOnceWhenTheTargetIsReached) {
    const GroupCase& c = GetParam();
    LevelFixture f;
    std::vector<TestStep*> members;
    for (int i = 0; i < c.members; ++i)
        members.push_back(&f.AddStep(0));
    // Gives the level a next step to move on to.
    f.AddStep(1);
    auto& group = AddGroup(f, members);
    group._useCustomTargetAmount = c.useCustom;
    group._customTargetAmount = c.customAmount;
    std::vector<int> stepSeenByListeners;
    // Stores the step index at the moment of the event instead of a bare count: a Completed raised
    // before the advance would record 0 and fail the comparison with {1}.
    group.Completed().Add([&] { stepSeenByListeners.push_back(f.controller->CurrentStepIndex); });
    f.Start();

    for (size_t i = 0; i < members.size(); ++i) {
        members[i]->Finish();
        EXPECT_EQ(f.controller->CurrentStepIndex, c.stepAfterEach[i]) << "after member " << i;
    }
    // Completed comes after the advance, once, and only when the step moved on.
    std::vector<int> expected;
    // A last entry of 1 means this case advances; for the others the list stays empty, so a single
    // stray Completed fails the test.
    if (c.stepAfterEach.back() == 1) expected = {1};
    EXPECT_EQ(stepSeenByListeners, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DraggableGroupCount,
                         ::testing::Values(GroupCase{"AllOfTwo", 2, false, -1, {0, 1}},
                                           GroupCase{"TwoOfThree", 3, true, 2, {0, 1, 1}},
                                           GroupCase{"DefaultCustomAmountNeverAdvances", 2, true, -1, {0, 0}},
                                           GroupCase{"MoreThanTheMembersNeverAdvances", 2, true, 3, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapFixture : DragFixture {
    ClickableItem& AddClickable(int stepId, glm::vec3 at) {
        // The x position keeps two knobs of the same step apart, as in Knob0_-2.000000 and
        // Knob0_2.000000.
        auto& object = root->CreateChild("Knob" + std::to_string(stepId) + "_" + std::to_string(at.x));
        object.SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        // The tap test expects this same order, 4, after the press.
        object.AddComponent<engine::SpriteRenderer>(Sprite("knob").Shared()).SetSortingOrder(4);
        auto& item = object.AddComponent<ClickableItem>();
        item.stepId = stepId;
        item._audioClipDown = Clip("click");
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&item));
        return item;
    }
    void TapAt(glm::vec3 at) {
        Press(at);
        Release();
    }
};

// The handlers keep a reference to the journal, so it has to outlive every event the item raises.
void Journal(ClickableItem& item, Strings& journal) {
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragStarted"); });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragEnded"); });
    item.Completed().Add([&] { journal.push_back("Completed"); });
}

TEST(ClickableItem, ATapPicksUpLetsGoAndCompletesAndASecondTapDoesNothing) {
    TapFixture f;
    auto& knob = f.AddClickable(0, {2, 0, 0});
    f.AddStep(1);
    Strings journal;
    Journal(knob, journal);
    f.Start();

    f.Press({2, 0, 0});
    // Checked before the release, so the press alone has to account for all three events.
    EXPECT_EQ(journal, (Strings{"DragStarted", "DragEnded", "Completed"})) << "all in the press frame";
    f.Release();
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(knob.Owner().Position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(knob.Owner().GetComponent<engine::SpriteRenderer>()->GetSortingOrder(), 4);

    // Even with the level put back on its step, a finished tap stays finished.
    f.controller->CurrentStepIndex = 0;
    f.TapAt({2, 0, 0});
    EXPECT_EQ(journal.size(), 3u);
    // Still one click after two taps: the second makes no sound either.
    EXPECT_EQ(f.audio->clipsPlayed, Strings{"click"});
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
}

TEST(ClickableItem, ATapOffItsStepDoesNothing) {
    TapFixture f;
    f.AddStep(0);
    // The knob waits for step 1 while the level stands on step 0.
    auto& knob = f.AddClickable(1, {2, 0, 0});
    Strings journal;
    Journal(knob, journal);
    f.Start();
    f.TapAt({2, 0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(f.audio->clipsPlayed.empty());
    EXPECT_FALSE(knob.IsCompleted());
}

// Two knobs that make one step: tapping the first twice must not count as both.
TEST(ClickableItem, AGroupMemberTappedTwiceCountsOnce) {
    TapFixture f;
    auto& left = f.AddClickable(0, {-2, 0, 0});
    auto& right = f.AddClickable(0, {2, 0, 0});
    f.AddStep(1);
    auto& group = f.root->CreateChild("Knobs").AddComponent<DraggableGroup>();
    // Both knobs are also listed with the controller by AddClickable; the group refers to the same
    // two items.
    group._draggableItems = {engine::HandleOf<game::NewScripts::StepItem>(&left),
                             engine::HandleOf<game::NewScripts::StepItem>(&right)};
    int completions = 0;
    left.Completed().Add([&] { ++completions; });
    f.Start();
    f.TapAt({-2, 0, 0});
    // If this repeat counted, the group would have its two completions and the level would already
    // be on step 1.
    f.TapAt({-2, 0, 0});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    f.TapAt({2, 0, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

TEST(ClickableItem, TipPulsesOnlyOnAnItemThatIsOnScreen) {
    TapFixture f;
    auto& shown = f.AddClickable(0, {-2, 0, 0});
    auto& hidden = f.AddClickable(0, {2, 0, 0});
    f.AddStep(1);
    f.Start();
    // Hidden only after Start, so both knobs begin the level in the same state.
    hidden.Owner().SetActive(false);
    shown.StartTip();
    hidden.StartTip();
    // Half a second at 60 frames a second, a moment at which the pulse holds the scale above 1.
    f.world.RunFrames(30);
    EXPECT_GT(shown.Owner().LocalScale().x, 1.0f);
    EXPECT_EQ(hidden.Owner().LocalScale().x, 1.0f);
    // The request is kept on the hidden item even though its scale does not move.
    EXPECT_TRUE(hidden.IsTipActive());
    shown.RemoveTip();
    // No frame runs after RemoveTip, so the scale has to be back at once.
    EXPECT_EQ(shown.Owner().LocalScale().x, 1.0f);
}

// The prop is listed under _simpleDraggables and has no step id. The two steps exist so that a
// test can show that dragging it leaves the level on step 0.
struct PropFixture : DragFixture {
    DraggableItem* prop = nullptr;
    engine::SpriteRenderer* main = nullptr;
    engine::SpriteRenderer* label = nullptr;
    const glm::vec3 home{4, -2, 0};

    PropFixture() {
        auto& object = root->CreateChild("Jar");
        object.SetPosition(home);
        object.AddComponent<engine::BoxCollider2D>();
        main = &object.AddComponent<engine::SpriteRenderer>(Sprite("jar").Shared());
        main->SetSortingOrder(6);
        label = &object.CreateChild("Label").AddComponent<engine::SpriteRenderer>(Sprite("label").Shared());
        // Two above the jar's own 6. A drag must keep that gap, or the label would change places
        // with the jar.
        label->SetSortingOrder(8);
        prop = &object.AddComponent<DraggableItem>();
        prop->_spriteRenderer = engine::HandleOf(*main);
        prop->_audioClipDown = Clip("down");
        prop->_audioClipUp = Clip("up");
        controller->_simpleDraggables.push_back(engine::HandleOf(*prop));
        AddStep(0);
        AddStep(1);
    }
};

TEST(DraggableItem, FollowsThePointerAndSpringsBackHomeWhereverItIsDropped) {
    PropFixture f;
    Strings journal;
    f.prop->DragStarted().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragStarted"); });
    f.prop->DragEnded().Add([&](game::NewScripts::IDraggable&) { journal.push_back("DragEnded"); });
    f.Start();

    // Grabbed off centre on purpose: the jar's centre must jump to the pointer, with no grab
    // offset kept.
    glm::vec3 grab = f.home + glm::vec3(0.3f, 0.2f, 0);
    f.Press(grab);
    // Through the level's camera: a pointer read as raw pixels would land far off the table.
    EXPECT_NEAR(f.prop->Owner().Position().x, grab.x, 0.02f);
    EXPECT_NEAR(f.prop->Owner().Position().y, grab.y, 0.02f);
    EXPECT_EQ(f.main->GetSortingOrder(), 999);
    // The label rises by the same amount as the jar: 999 + (8 - 6) = 1001.
    EXPECT_EQ(f.label->GetSortingOrder(), 1001);
    f.MoveTo({0, 0, 0});
    EXPECT_NEAR(f.prop->Owner().Position().x, 0.0f, 0.02f);
    f.Release();

    // Compared exactly and without another frame: the release itself puts back the stored
    // position.
    EXPECT_EQ(f.prop->Owner().Position(), f.home);
    EXPECT_EQ(f.main->GetSortingOrder(), 6);
    EXPECT_EQ(f.label->GetSortingOrder(), 8);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "up"}));
    EXPECT_EQ(journal, (Strings{"DragStarted", "DragEnded"}));
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
}

// A panel opened over the table: the prop takes no press, and a prop already in hand stops following
// the finger until the panel goes.
TEST(DraggableItem, WhileInputIsBlockedItIsNeitherPickedUpNorMoved) {
    PropFixture f;
    auto& panel = f.AddPanel("Blocker");
    int started = 0;
    f.prop->DragStarted().Add([&](game::NewScripts::IDraggable&) { ++started; });
    f.Start();
    panel.Set(true, false);
    // Off centre, so a pick-up would show as a shift of x from 4 to 4.2.
    f.Press(f.home + glm::vec3(0.2f, 0, 0));
    EXPECT_EQ(f.prop->Owner().Position(), f.home);
    EXPECT_EQ(f.main->GetSortingOrder(), 6);
    EXPECT_EQ(started, 0);
    f.Release();

    panel.Set(false, false);
    f.Press(f.home);
    f.MoveTo({1, 1, 0});
    panel.Set(true, false);
    f.MoveTo({-3, 2, 0});
    f.MoveTo({-4, 3, 0});
    EXPECT_NEAR(f.prop->Owner().Position().x, 1.0f, 0.02f) << "stays where the block found it";
    EXPECT_NEAR(f.prop->Owner().Position().y, 1.0f, 0.02f);
    panel.Set(false, false);
    // The button has stayed down throughout, so this is still the same drag.
    f.MoveTo({-3, 2, 0});
    EXPECT_NEAR(f.prop->Owner().Position().x, -3.0f, 0.02f) << "follows again once the panel is gone";
    // Neither the blocked press nor the resumed following counts as a new start.
    EXPECT_EQ(started, 1);
}

TEST(DraggableItem, AReleaseWhileInputIsBlockedLeavesItRaisedUntilAFreeOne) {
    PropFixture f;
    auto& panel = f.AddPanel("Blocker");
    f.Start();
    glm::vec3 grab = f.home + glm::vec3(0.2f, 0, 0);
    f.Press(grab);
    f.MoveTo({1, 1, 0});
    panel.Set(true, false);
    f.Release();
    EXPECT_NEAR(f.prop->Owner().Position().x, 1.0f, 0.02f);
    EXPECT_EQ(f.main->GetSortingOrder(), 999);
    // The missing "up" clip shows that the blocked release did not end the drag.
    EXPECT_EQ(f.audio->clipsPlayed, Strings{"down"});

    panel.Set(false, false);
    // The jar still lies at (1, 1), so the new press has to land there and not at home.
    f.Press({1, 1, 0});
    f.Release();
    EXPECT_EQ(f.prop->Owner().Position(), f.home);
    EXPECT_EQ(f.main->GetSortingOrder(), 6);
}

}  // namespace
}  // namespace leveltest
