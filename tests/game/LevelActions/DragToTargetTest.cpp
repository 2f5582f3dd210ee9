/*
 * Drives draggable items through press, move and release in a tiny level and checks where they
 * end, what they play and show, and whether the level moves on. A test adds items and steps to a
 * DragFixture, sets the item's options, calls Start and then acts through the pointer, where each
 * Press, MoveTo or Release runs one frame. DropAt sets the item's position by hand between press
 * and release, so snap distances are exact; tests that let the item follow the pointer compare
 * with a tolerance instead. The release rules are one table of cases, and the tests after it look
 * at the item while it is held and at its work with tiers, groups, tips and dependencies.
 */
#include <gtest/gtest.h>

#include <optional>

#include "DragFixture.h"
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::DragToTarget;
using Strings = std::vector<std::string>;

// About 5.39 units from the origin, well beyond the snap distance of 2.45, so an item that went
// home can't be mistaken for one that snapped to a target there.
constexpr glm::vec3 kHome{-5.0f, -2.0f, 0.0f};

// One release of a step-0 item that starts at kHome; the level is on step `currentStep`.
struct ReleaseCase {
    // Also becomes the test's name, so it has to be unique and made of letters, digits or
    // underscores. The table uses designated initialisers, which must follow the order of these
    // members; moving a field here means reordering the cases.
    const char* name;
    std::vector<glm::vec3> targets;
    glm::vec3 dropAt{0.0f};
    // Chooses Tap instead of DropAt, in which case dropAt is not used.
    bool isClick = false;
    // Any value but 0 puts the item, which belongs to step 0, out of turn.
    int currentStep = 0;
    bool deactivateIfInvalidStep = false;
    bool returnToStartPosition = false;
    bool playDropSoundOnSuccess = true;
    // Expected:
    bool completes = false;
    // An index into targets, so a case that sets it needs at least that many targets.
    std::optional<size_t> endsOnTarget{};  // none: at home
    Strings sounds;
    // Both events are counted together: 2 is one full drag, and 0 means that the press was not
    // taken up at all.
    int dragEvents = 2;  // DragStarted + DragEnded
};

// gtest prints the parameter of a failing case through this operator; without it the report would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) {
    return os << c.name;
}

class DragToTargetRelease : public ::testing::TestWithParam<ReleaseCase> {};

// Runs one release per table row. Steps 1 and 2 follow the item's step, so the level has somewhere
// to go after a success and does not end in the middle of the checks.
TEST_P(DragToTargetRelease, EndsWhereTheRulesSay) {
    const ReleaseCase& c = GetParam();
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, c.targets);
    f.AddStep(1);
    auto& later = f.AddStep(2);
    item.isClick = c.isClick;
    item.deactivateIfInvalidStep = c.deactivateIfInvalidStep;
    item.returnToStartPosition = c.returnToStartPosition;
    item._playDropSoundOnSuccess = c.playDropSoundOnSuccess;
    int dragEvents = 0;
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { ++dragEvents; });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { ++dragEvents; });
    f.Start();
    // Set after Start, straight on the controller, so the item is out of turn without any earlier
    // step having been played.
    if (c.currentStep != 0) f.controller->CurrentStepIndex = c.currentStep;

    if (c.isClick)
        f.Tap(item);
    else
        f.DropAt(item, c.dropAt);

    EXPECT_EQ(item.IsCompleted(), c.completes);
    // A success moves the level by exactly one step, from 0 to 1; a miss or an ignored press
    // leaves the index where the case put it.
    EXPECT_EQ(f.controller->CurrentStepIndex, c.currentStep + (c.completes ? 1 : 0));
    glm::vec3 expected = c.endsOnTarget ? c.targets[*c.endsOnTarget] : kHome;
    // Compared exactly, without a tolerance: a snap has to put the item on the target's own
    // position and a miss on its start position, not merely near them.
    EXPECT_EQ(item.Owner().Position(), expected);
    // The order counts as well as the content: on a success "drop" comes before "up", and "up" is
    // absent on a miss.
    EXPECT_EQ(f.audio->clipsPlayed, c.sounds);
    EXPECT_EQ(dragEvents, c.dragEvents);
    EXPECT_FALSE(later.IsCompleted());
}

const glm::vec3 kOrigin{0.0f, 0.0f, 0.0f};

// The snap distance is inclusive and measured in x and y: 2.45 snaps, 2.4501 does not, and an item
// 2 units off in x still snaps with 40 units of depth between them. The nearest target wins: from
// (0, 0.2) the squared distances to the three listed are 9.04, 3.24 and 0.64, so index 2 is taken.
// At equal distance the earlier entry stays, which the two tie cases check with the list in both
// orders. Rows that leave endsOnTarget out expect the item at home, even on a success with
// returnToStartPosition or a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragToTargetRelease,
    ::testing::Values(
        ReleaseCase{.name = "ExactlyTheSnapRadiusAwaySnaps",
                    .targets = {kOrigin},
                    .dropAt = {2.45f, 0, 0},
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "ExactlyTheSnapRadiusBelowSnaps",
                    .targets = {kOrigin},
                    .dropAt = {0, -2.45f, 0},
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "JustOutsideTheRadiusGoesHome",
                    .targets = {kOrigin},
                    .dropAt = {2.4501f, 0, 0},
                    .sounds = {"down", "drop"}},
        ReleaseCase{.name = "DepthDoesNotCount",
                    .targets = {kOrigin},
                    .dropAt = {2.0f, 0, 40.0f},
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "TieGoesToTheFirstListed",
                    .targets = {{-1, 0, 0}, {1, 0, 0}},
                    .dropAt = kOrigin,
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "TieGoesToTheFirstListedInEitherOrder",
                    .targets = {{1, 0, 0}, {-1, 0, 0}},
                    .dropAt = kOrigin,
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "NearestOfSeveralWins",
                    .targets = {{3, 0, 0}, {0, 2, 0}, {0, 1, 0}},
                    .dropAt = {0, 0.2f, 0},
                    .completes = true,
                    .endsOnTarget = 2,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "NoTargetsIsAMiss", .targets = {}, .dropAt = kOrigin, .sounds = {"down", "drop"}},
        ReleaseCase{.name = "NotTheCurrentStepGoesHomeEvenOnTheTarget",
                    .targets = {kOrigin},
                    .dropAt = kOrigin,
                    .currentStep = 1,
                    .sounds = {"down", "drop"}},
        ReleaseCase{.name = "NotCurrentAndDeactivatedIgnoresEverything",
                    .targets = {kOrigin},
                    .dropAt = kOrigin,
                    .currentStep = 1,
                    .deactivateIfInvalidStep = true,
                    .endsOnTarget = 0,
                    .sounds = {},
                    .dragEvents = 0},
        ReleaseCase{.name = "CurrentAndDeactivatedActsNormally",
                    .targets = {kOrigin},
                    .dropAt = {1, 1, 0},
                    .deactivateIfInvalidStep = true,
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "ReturnToStartPositionSucceedsAtHome",
                    .targets = {kOrigin},
                    .dropAt = {0.5f, 0, 0},
                    .returnToStartPosition = true,
                    .completes = true,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "SilentDropOnSuccess",
                    .targets = {kOrigin},
                    .dropAt = kOrigin,
                    .playDropSoundOnSuccess = false,
                    .completes = true,
                    .endsOnTarget = 0,
                    .sounds = {"down", "up"}},
        ReleaseCase{.name = "SilentDropOnSuccessStillSoundsOnAMiss",
                    .targets = {kOrigin},
                    .dropAt = {9, 0, 0},
                    .playDropSoundOnSuccess = false,
                    .sounds = {"down", "drop"}},
        ReleaseCase{.name = "ClickOnTheCurrentStepCompletesInPlace",
                    .targets = {kOrigin},
                    .isClick = true,
                    .completes = true,
                    .sounds = {"down", "drop", "up"}},
        ReleaseCase{.name = "ClickOnAnotherStepOnlySoundsTheDrop",
                    .targets = {kOrigin},
                    .isClick = true,
                    .currentStep = 1,
                    .sounds = {"down", "drop"}},
        ReleaseCase{.name = "ClickOnAnotherStepWhileDeactivatedDoesNothing",
                    .targets = {kOrigin},
                    .isClick = true,
                    .currentStep = 1,
                    .deactivateIfInvalidStep = true,
                    .sounds = {},
                    .dragEvents = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The "ignores everything" case above ends on the target only because the test put it there; the
// item itself must not have moved on the press.
TEST(DragToTarget, DeactivatedItemOffItsStepDoesNotFollowThePointer) {
    DragFixture f;
    // The item belongs to step 1 while the level starts on step 0, so it is out of turn from the
    // beginning.
    auto& item = f.AddDrag(1, kHome, {kOrigin});
    item.deactivateIfInvalidStep = true;
    f.AddStep(0);
    f.Start();
    // Off centre by 0.3 but still inside the 1x1 collider, which reaches 0.5 each way. An item
    // that took up the press would jump by that amount and fail the check below.
    f.Press(kHome + glm::vec3(0.3f, 0.3f, 0));
    f.MoveTo({2, 2, 0});
    EXPECT_EQ(item.Owner().Position(), kHome);
    f.Release();
    EXPECT_EQ(item.Owner().Position(), kHome);
}

// The press puts the item's centre under the pointer, and the offset comes in with the first move:
// (1, 1) plus (0.5, -1) gives (1.5, 0). That is 1.5 units from the target, so the release snaps.
TEST(DragToTarget, PressJumpsToThePointerAndDragAddsTheOffset) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    item.offsetX = 0.5f;
    item.offsetY = -1.0f;
    f.Start();
    glm::vec3 grab = kHome + glm::vec3(0.3f, 0.2f, 0);
    f.Press(grab);
    // The tolerance is for the trip through screen pixels, which does not give back the exact
    // world point.
    EXPECT_NEAR(item.Owner().Position().x, grab.x, 0.02f);  // no offset on the press
    EXPECT_NEAR(item.Owner().Position().y, grab.y, 0.02f);
    f.MoveTo({1, 1, 0});
    EXPECT_NEAR(item.Owner().Position().x, 1.5f, 0.02f);
    EXPECT_NEAR(item.Owner().Position().y, 0.0f, 0.02f);
    EXPECT_EQ(item.Owner().Position().z, 0.0f);
    // The drop is judged where the item is, not where the pointer is.
    f.Release();
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(item.Owner().Position(), kOrigin);
}

// In click mode the item stays where it is for the whole press, at its usual sorting order, and
// the release completes it there.
TEST(DragToTarget, ClickModeNeitherMovesNorRaises) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    item.isClick = true;
    f.Start();
    auto& renderer = *item.Owner().GetComponent<engine::SpriteRenderer>();
    // Away from the centre, so that a jump to the pointer would show in the position.
    f.Press(kHome + glm::vec3(0.4f, 0.4f, 0));
    f.MoveTo({0, 0, 0});
    EXPECT_EQ(item.Owner().Position(), kHome);
    EXPECT_EQ(renderer.GetSortingOrder(), 5);
    // The button goes up over the target, more than 5 units from the item, and the step still
    // completes: neither the item's distance to the target nor the pointer's place decides here.
    f.Release();
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(item.Owner().Position(), kHome);
}

// Child sprites keep their distance to the main sprite while held, inactive ones included, and every
// order comes back after the release, on a success as on a miss.
struct SortingCase {
    const char* name;
    glm::vec3 dropAt{0.0f};
    bool completes;
};

// gtest's own printing hook, found through the argument's namespace; it names the case in a
// failure report.
void PrintTo(const SortingCase& c, std::ostream* os) {
    *os << c.name;
}

class DragToTargetSorting : public ::testing::TestWithParam<SortingCase> {};

// The held item's main sprite goes to 999 and the others keep their difference to it. From 5, 7
// and 3 that gives 999, 999 + 2 = 1001 and 999 - 2 = 997, so the item's own layering stays the
// same while it is in hand.
TEST_P(DragToTargetSorting, OrdersRiseWhileHeldAndComeBack) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    auto& main = *item.Owner().GetComponent<engine::SpriteRenderer>();
    auto& leaf = item.Owner().CreateChild("Leaf").AddComponent<engine::SpriteRenderer>();
    leaf.SetSortingOrder(7);
    auto& hiddenObject = item.Owner().CreateChild("Shadow");
    // Switched off before the level starts, so a search that covers active children alone would
    // miss this sprite.
    hiddenObject.SetActive(false);
    auto& shadow = hiddenObject.AddComponent<engine::SpriteRenderer>();
    shadow.SetSortingOrder(3);
    f.Start();

    f.Press(kHome);
    EXPECT_EQ(main.GetSortingOrder(), 999);
    EXPECT_EQ(leaf.GetSortingOrder(), 1001);
    EXPECT_EQ(shadow.GetSortingOrder(), 997);
    item.Owner().SetPosition(GetParam().dropAt);
    f.Release();
    EXPECT_EQ(item.IsCompleted(), GetParam().completes);
    EXPECT_EQ(main.GetSortingOrder(), 5);
    EXPECT_EQ(leaf.GetSortingOrder(), 7);
    EXPECT_EQ(shadow.GetSortingOrder(), 3);
}

// Dropped 0.5 units from the target for the success and 6 units for the miss, on either side of
// the snap distance of 2.45.
INSTANTIATE_TEST_SUITE_P(Cases, DragToTargetSorting,
                         ::testing::Values(SortingCase{"Success", {0.5f, 0, 0}, true},
                                           SortingCase{"Miss", {6, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The item is picked up twice, first for a miss and then for a success. The second round checks
// that the sprite restored is still the one from the start and not the drag sprite of the round
// before.
TEST(DragToTarget, SpriteOnDragShowsWhileHeldAndTheStartSpriteComesBack) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    item.spriteOnDrag = f.Sprite("held");
    f.Start();
    auto& renderer = *item.Owner().GetComponent<engine::SpriteRenderer>();
    f.Press(kHome);
    EXPECT_EQ(DragFixture::SpriteName(renderer), "held");
    item.Owner().SetPosition({7, 0, 0});
    f.Release();
    EXPECT_EQ(DragFixture::SpriteName(renderer), "item");
    f.DropAt(item, kOrigin);
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(DragFixture::SpriteName(renderer), "item");
}

// Out of turn the press leaves the sprite alone. The check has to come before the release, since a
// release could put the start sprite back and hide a wrong one.
TEST(DragToTarget, SpriteOnDragIsNotShownOffTheStep) {
    DragFixture f;
    auto& item = f.AddDrag(1, kHome, {kOrigin});
    item.spriteOnDrag = f.Sprite("held");
    f.AddStep(0);
    f.Start();
    f.Press(kHome);
    EXPECT_EQ(DragFixture::SpriteName(*item.Owner().GetComponent<engine::SpriteRenderer>()), "item");
    f.Release();
}

// A click does not bring the start sprite back as a drag does: "held" stays after completion
// unless changeSprite replaces it with spriteToChange.
TEST(DragToTarget, ClickModeKeepsTheDragSpriteUnlessTheSpriteChanges) {
    for (bool changeSprite : {false, true}) {
        // Built anew for each value, because a completed item no longer reacts to the pointer.
        DragFixture f;
        auto& item = f.AddDrag(0, kHome, {kOrigin});
        item.isClick = true;
        item.spriteOnDrag = f.Sprite("held");
        item.changeSprite = changeSprite;
        item.spriteToChange = f.Sprite("done");
        f.Start();
        f.Tap(item);
        EXPECT_TRUE(item.IsCompleted());
        EXPECT_EQ(DragFixture::SpriteName(*item.Owner().GetComponent<engine::SpriteRenderer>()),
                  changeSprite ? "done" : "held");
    }
}

// The miss comes first, since a completed item could not be dropped again. At 5 units both sprites
// stay; at (0.2, 0.2), about 0.28 units away, the item and the bowl change together.
TEST(DragToTarget, SuccessChangesBothSpritesAndAMissChangesNeither) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    auto& bowl =
        f.AddTarget("Bowl", {0, -1, 0}).AddComponent<engine::SpriteRenderer>(f.Sprite("bowl_empty").Shared());
    item.changeSprite = true;
    item.spriteToChange = f.Sprite("sliced");
    item.changeSpriteTargetObject = true;
    item.spriteRendererTargetObject = engine::HandleOf(bowl);
    item.spriteToChangeTargetObject = f.Sprite("bowl_full");
    f.Start();
    auto& renderer = *item.Owner().GetComponent<engine::SpriteRenderer>();
    f.DropAt(item, {5, 0, 0});
    EXPECT_EQ(DragFixture::SpriteName(renderer), "item");
    EXPECT_EQ(DragFixture::SpriteName(bowl), "bowl_empty");
    f.DropAt(item, {0.2f, 0.2f, 0});
    EXPECT_EQ(DragFixture::SpriteName(renderer), "sliced");
    EXPECT_EQ(DragFixture::SpriteName(bowl), "bowl_full");
}

// The same target object settings that change the bowl after a drag have no effect after a click,
// although the item completes.
TEST(DragToTarget, ClickModeLeavesTheTargetObjectSpriteAlone) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    auto& bowl =
        f.AddTarget("Bowl", kOrigin).AddComponent<engine::SpriteRenderer>(f.Sprite("bowl_empty").Shared());
    item.isClick = true;
    item.changeSpriteTargetObject = true;
    item.spriteRendererTargetObject = engine::HandleOf(bowl);
    item.spriteToChangeTargetObject = f.Sprite("bowl_full");
    f.Start();
    f.Tap(item);
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(DragFixture::SpriteName(bowl), "bowl_empty");
}

TEST(DragToTarget, CompletedItemIgnoresThePointer) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    f.AddStep(1);
    f.Start();
    f.DropAt(item, kOrigin);
    ASSERT_TRUE(item.IsCompleted());
    // Clears the sounds of the successful drop, so that the check below sees just those of the
    // second press. The event counters are attached after the drop for the same reason.
    f.audio->clipsPlayed.clear();
    int dragEvents = 0;
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { ++dragEvents; });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { ++dragEvents; });
    // Pressed at the origin because the item now lies on its target there; a press at kHome would
    // miss its collider and prove nothing.
    f.Press(kOrigin);
    f.MoveTo({3, 3, 0});
    f.Release();
    EXPECT_EQ(item.Owner().Position(), kOrigin);
    EXPECT_TRUE(f.audio->clipsPlayed.empty());
    EXPECT_EQ(dragEvents, 0);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

// Two items make up the whole level: the first drop leaves it running and the second ends it.
TEST(DragToTarget, LastStepEndsTheLevel) {
    DragFixture f;
    auto& a = f.AddDrag(0, kHome, {kOrigin});
    auto& b = f.AddDrag(1, {5, -2, 0}, {{0, 2, 0}});
    f.Start();
    f.DropAt(a, kOrigin);
    EXPECT_FALSE(f.controller->LevelEnded());
    f.DropAt(b, {0, 2, 0});
    f.world.RunFrames(1);
    EXPECT_TRUE(f.controller->LevelEnded());
    f.TakeTheFreeReward();
    // Comparing the whole list also rules out a second load.
    EXPECT_EQ(f.loader->loads, Strings{"LevelB"});
}

// The delay counts only when isDelay is set: with it off, 0.5 is ignored and the smoke is there
// right after the drop, as it is with a delay of 0. With it on, 0.5 seconds are 30 frames.
TEST(DragToTarget, SmokeStartsTheTierChangeWithoutDelayUnlessAsked) {
    struct Case {
        bool isDelay;
        float delay;
        int framesUntilSmoke;
    };
    for (Case c : {Case{false, 0.5f, 0}, Case{true, 0.5f, 30}, Case{true, 0.0f, 0}}) {
        DragFixture f;
        auto& tier1 = f.AddTier();
        auto& tier2 = f.AddTier();
        // The item sits in the first tier and the next step in the second, so completing the item
        // has to change the tier.
        auto& item = f.AddDrag(0, kHome, {kOrigin}, &tier1);
        f.AddStep(1, &tier2);
        item.smoke = engine::HandleOf(*f.smoke);
        item.isDelay = c.isDelay;
        item.delay = c.delay;
        f.Start();
        f.DropAt(item, kOrigin);
        EXPECT_EQ(f.controller->CurrentStepIndex, 1);  // the step advances at once, the stage later
        if (c.framesUntilSmoke > 0) {
            // One frame short of the delay there is no smoke yet; the two frames after that carry
            // it past the end. The margin on both sides keeps the check from hanging on whether
            // the release frame itself counts.
            f.world.RunFrames(c.framesUntilSmoke - 1);
            EXPECT_FALSE(f.smoke->IsSmoking()) << c.delay;
            f.world.RunFrames(2);
        }
        EXPECT_TRUE(f.smoke->IsSmoking()) << c.isDelay << " " << c.delay;
        EXPECT_EQ(f.audio->Count("Play:SmokeAnimation"), 1u);
        // The old tier stays visible when the smoke starts; the swap happens under it, within the
        // 62 frames that follow.
        EXPECT_TRUE(tier1.ActiveSelf());
        f.world.RunFrames(62);
        EXPECT_FALSE(tier1.ActiveSelf());
        EXPECT_TRUE(tier2.ActiveSelf());
    }
}

// Marking the item as a group member takes away the step advance but not the rest: it still
// completes, raises Completed once, starts the smoke and brings on the second tier, while the step
// index stays 0.
TEST(DragToTarget, GroupMemberChangesTheTierButLeavesTheStepToItsGroup) {
    DragFixture f;
    auto& tier1 = f.AddTier();
    f.AddTier();
    auto& item = f.AddDrag(0, kHome, {kOrigin}, &tier1);
    item.smoke = engine::HandleOf(*f.smoke);
    item.MarkAsGroupItem();
    f.AddStep(1);
    int completions = 0;
    item.Completed().Add([&] { ++completions; });
    f.Start();
    f.DropAt(item, kOrigin);
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    EXPECT_TRUE(f.smoke->IsSmoking());
    f.world.RunFrames(62);
    EXPECT_EQ(f.controller->ActiveTierNumber(), 2);
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
}

// Both members share step 0. The first drop leaves the index alone, and the second, which finishes
// the group, moves it by one and not by one per member.
TEST(DragToTarget, GroupOnTheParentCompletesTheStepOnceWhenEveryMemberIsDone) {
    DragFixture f;
    auto& tray = f.root->CreateChild("Tray");
    auto& group = tray.AddComponent<game::LevelActions::ActionTypes::DragMultipleToTarget>();
    auto& a = f.AddDrag(0, kHome, {kOrigin}, &tray);
    auto& b = f.AddDrag(0, {5, -2, 0}, {{0, 2, 0}}, &tray);
    // AddDrag names items after their step, so both would otherwise be "Item0".
    b.Owner().SetName("ItemB");
    a.MarkAsGroupItem();
    b.MarkAsGroupItem();
    group.groupOfObjectsToDrag = {engine::HandleOf(a), engine::HandleOf(b)};
    f.AddStep(1);
    f.Start();
    f.DropAt(a, kOrigin);
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    f.DropAt(b, {0, 2, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

// The pulse grows the start scale by 22 percent over 60 frames and takes as long to shrink back: 2
// becomes 2.44 and z goes from 1 to 1.22. The frames at time scale 0 don't count, so 60 + 30 + 30
// running frames bring it back to rest.
TEST(DragToTarget, TipPulsesInScaledTimeAndRemovingItRestoresTheScale) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    item.Owner().SetLocalScale({2, 2, 1});
    f.Start();
    item.StartTip();
    EXPECT_TRUE(item.IsTipActive());
    f.world.RunFrames(60);
    EXPECT_NEAR(item.Owner().LocalScale().x, 2.44f, 1e-3f);  // the top of the first leg
    EXPECT_NEAR(item.Owner().LocalScale().z, 1.22f, 1e-3f);
    f.world.RunFrames(30);
    float midway = item.Owner().LocalScale().x;
    EXPECT_GT(midway, 2.0f);
    EXPECT_LT(midway, 2.44f);
    // A restart here would begin a new growing leg, and the scale would not be back at 2 after the
    // next 30 running frames.
    item.StartTip();  // a second start keeps the running pulse
    f.world.GetTime().SetTimeScale(0);
    f.world.RunFrames(30);
    EXPECT_FLOAT_EQ(item.Owner().LocalScale().x, midway);
    f.world.GetTime().SetTimeScale(1);
    f.world.RunFrames(30);
    EXPECT_NEAR(item.Owner().LocalScale().x, 2.0f, 0.02f);  // back at rest after the second leg
    // Moves on from the rest point, so that RemoveTip is not called just when the scale happens to
    // be right already.
    f.world.RunFrames(15);
    item.RemoveTip();
    EXPECT_FALSE(item.IsTipActive());
    EXPECT_EQ(item.Owner().LocalScale(), glm::vec3(2, 2, 1));
    // A pulse that was still running would change the scale again during these frames.
    f.world.RunFrames(30);
    EXPECT_EQ(item.Owner().LocalScale(), glm::vec3(2, 2, 1));
}

// The scale to restore is the one the item had when the level started, here 1, and not the one it
// has when RemoveTip is called.
TEST(DragToTarget, RemoveTipWithoutAPulseStillRestoresTheStartScale) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    f.Start();
    item.Owner().SetLocalScale({3, 3, 3});  // something else scaled it meanwhile
    item.RemoveTip();
    EXPECT_EQ(item.Owner().LocalScale(), glm::vec3(1));
}

// With a TipTarget set, the pulse and the restored scale both belong to that object; the item's
// own scale stays untouched.
TEST(DragToTarget, TipPulsesTheTipTargetNotTheItem) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome, {kOrigin});
    auto& arrow = f.root->CreateChild("Arrow");
    item.TipTarget = engine::HandleOf(&arrow);
    f.Start();
    item.StartTip();
    f.world.RunFrames(60);
    EXPECT_NEAR(arrow.LocalScale().x, 1.22f, 1e-3f);
    EXPECT_EQ(item.Owner().LocalScale(), glm::vec3(1));
    item.RemoveTip();
    EXPECT_EQ(arrow.LocalScale(), glm::vec3(1));
}

TEST(DragToTarget, SimulatedCompletionDropsOntoTheFirstTarget) {
    DragFixture f;
    // The second target is 1 unit from home and the first over 8, so ending on the first shows
    // that list order decides here and not distance.
    auto& item = f.AddDrag(0, kHome, {{3, 0, 0}, {-4, -2, 0}});
    f.Start();
    item.SimulateCompletion();
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_EQ(item.Owner().Position(), glm::vec3(3, 0, 0));
}

TEST(DragToTarget, ClosestTargetWithoutTargetsReportsTheSearchStart) {
    DragFixture f;
    auto& item = f.AddDrag(0, kHome);
    f.Start();
    // Starts at 0 so that the value checked below must have been written by the call.
    float sqr = 0;
    EXPECT_FALSE(item.HasTarget());
    EXPECT_EQ(item.GetClosestTarget(sqr), nullptr);
    EXPECT_EQ(sqr, 2147483648.0f);
}

// With dependencies in use, the second item refuses its drop until the item in its group is
// completed, and then accepts the very same drop.
TEST(DragToTarget, DependencyModeItemActsOnceItsGroupIsDone) {
    DragFixture f;
    f.config->UseDependenciesLogic = true;
    auto& first = f.AddDrag(0, kHome, {kOrigin});
    auto& second = f.AddDrag(1, {5, -2, 0}, {{0, 2, 0}});
    second._dependencies.push_back(game::NewScripts::StepItemGroup{});
    second._dependencies[0].Items.push_back(engine::HandleOf<game::NewScripts::StepItem>(&first));
    f.Start();
    f.DropAt(second, {0, 2, 0});
    EXPECT_FALSE(second.IsCompleted());
    f.DropAt(first, kOrigin);
    // DropAt presses wherever the item lies at that moment, so the refused drop needs no clean-up
    // before this second try.
    f.DropAt(second, {0, 2, 0});
    EXPECT_TRUE(second.IsCompleted());
}

}  // namespace
}  // namespace leveltest
