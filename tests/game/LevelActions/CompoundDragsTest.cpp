/*
 * Plays drag and tap gestures against small scenes built in code and checks how compound level
 * actions finish their step: snap or miss, optional animation, completion, then swaps. Each test
 * fills a local fixture with items, targets and steps, starts it, sends pointer input and advances
 * the world by frames. Results are read from the step counter, object positions, active flags,
 * sorting orders and the recorded sound clips. Scene objects, options and event handlers are set
 * up before Start, apart from one step listener that is added right after it. Time passes in
 * explicit frame runs, so a sequence can be inspected halfway through.
 */
#include <gtest/gtest.h>

#include <optional>

#include "DragFixture.h"
#include "engine/anim/Animator.h"
#include "game/LevelActions/ActionTypes/DragAndMoveTargetObject.h"
#include "game/LevelActions/ActionTypes/DragAndPlayAnimation.h"
#include "game/LevelActions/ActionTypes/DragMultipleToTarget.h"
#include "game/LevelActions/ActionTypes/DraggableGroup.h"
#include "game/NewScripts/MultipleManager.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::DragAndMoveTargetObject;
using game::LevelActions::ActionTypes::DragAndPlayAnimation;
using game::LevelActions::ActionTypes::DraggableGroup;
using game::LevelActions::ActionTypes::DragMultipleToTarget;
using game::LevelActions::ActionTypes::DragToTarget;

// Shared base for the tests below, created as a local variable, so each test (and each pass of a
// loop that declares one) begins with a new world, controller and sound log.
struct CompoundFixture : DragFixture {
    // An inactive object whose animator's one state lasts `seconds`.
    engine::Object& AnimationObject(const std::string& name, float seconds) {
        // It starts inactive because the tests read the active flag as the sign of playing: the
        // action turns the object on when its sequence begins and off when the sequence is over.
        auto& object = root->CreateChild(name);
        object.SetActive(false);
        auto& animator = object.AddComponent<engine::Animator>();
        // The length is spliced into the JSON text, so 0.5 becomes "length": 0.500000. The lookup
        // passed as second argument returns null for every name; a state with nothing but a length
        // is enough to time a sequence.
        animator.controller = engine::AnimatorController::FromJson(
            engine::Json::parse(R"({"states": [{"name": "Play", "clip": {"length": )" +
                                std::to_string(seconds) + "}}]}"),
            [](const std::string&) { return nullptr; });
        return object;
    }

    // Builds a ready-to-drag item of type T and registers it with the controller. T must derive
    // from StepItem. Call it before Start, as the tests here do. A null parent puts the object
    // under the root.
    template <class T>
    T& AddItem(int stepId, glm::vec3 home, engine::Object* parent = nullptr) {
        auto& object = (parent ? *parent : *root).CreateChild("Item" + std::to_string(stepId));
        object.SetPosition(home);
        object.AddComponent<engine::BoxCollider2D>();
        // Order 5 is the resting value that later checks expect to see again once a drag has
        // ended.
        object.AddComponent<engine::SpriteRenderer>(Sprite("item").Shared()).SetSortingOrder(5);
        auto& item = object.AddComponent<T>();
        item.stepId = stepId;
        // The clip names are what turns up in clipsPlayed, so a test can tell a press ("down")
        // from a success ("up").
        item.audioClipDown = Clip("down");
        item.audioClipUp = Clip("up");
        // The handle is made for the StepItem base, which lets one controller list hold items of
        // different action types.
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&item));
        return item;
    }

    // A whole gesture in one call: the press lands on the item's current position, so the item is
    // picked up wherever it stands now, and the release happens at the given point. To look at the
    // item while it is held, call Press, MoveTo and Release separately.
    void Drag(engine::Object& item, glm::vec3 to) {
        Press(item.Position());
        MoveTo(to);
        Release();
    }
    // Converts seconds to frames at 60 per second. The added half rounds to the nearest frame,
    // since the cast alone would drop a whole frame when the product falls just short of an
    // integer: 0.3 s gives 18.5, hence 18 frames.
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// The two finger positions lie on either side of the snap distance around a target at the origin.
// With the offset of 2 the item itself hangs at about 4.3 and 4.7, so a test made from the item's
// position would not accept the first case at the distance that rejects a finger at 2.7.
TEST(DragAndPlayAnimation, TheSnapTestUsesTheFingerNotTheItemHangingOffIt) {
    struct Case {
        glm::vec3 finger;
        bool snaps;
    };
    for (Case c : {Case{{2.3f, 0, 0}, true}, Case{{2.7f, 0, 0}, false}}) {
        CompoundFixture f;
        auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
        item.offsetX = 2.0f;  // the item is drawn 2 units right of the finger
        item.target = engine::HandleOf(&f.AddTarget("Pot", {0, 0, 0}));
        f.Start();
        f.Drag(item.Owner(), c.finger);
        f.world.RunFrames(2);
        EXPECT_EQ(item.IsCompleted(), c.snaps) << "finger at " << c.finger.x;
        // A hit is pulled exactly onto the target instead of staying where it was let go; a miss
        // goes back to its home position. Both are compared without tolerance.
        EXPECT_EQ(item.Owner().Position(), c.snaps ? glm::vec3(0, 0, 0) : glm::vec3(-5, -2, 0));
    }
}

// The lengths add up: 1.0 s of whisking plus 0.5 s of timer ends at 1.5 s. The checks sit on both
// sides of that, at 1.4 s (84 frames) and 1.6 s (96 frames). Were the two played side by side, the
// item would already be complete at the first check.
TEST(DragAndPlayAnimation, CompletesAfterTheAnimationAndThenTheTimerInTurn) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    item.target = engine::HandleOf(&f.AddTarget("Bowl", {0, 0, 0}));
    auto& whisking = f.AnimationObject("Whisking", 1.0f);
    item.animationObject = engine::HandleOf(&whisking);
    item.animationTimer = engine::HandleOf(&f.AnimationObject("Timer", 0.5f));
    item.needCheckTimerAnimation = true;
    f.Start();
    f.Drag(item.Owner(), {0.3f, 0, 0});
    EXPECT_TRUE(whisking.ActiveSelf());
    f.RunSeconds(1.4f);
    EXPECT_FALSE(item.IsCompleted()) << "the timer's half second follows the whisking";
    // The first animation object stays visible while the timer runs; it is turned off at the end
    // of the whole sequence, not at the end of its own clip.
    EXPECT_TRUE(whisking.ActiveSelf());
    f.RunSeconds(0.2f);
    EXPECT_TRUE(item.IsCompleted());
    EXPECT_FALSE(whisking.ActiveSelf());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

TEST(DragAndPlayAnimation, ATapDuringItsAnimationDoesNotStartItAgain) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    // In click mode a press and release on the spot starts the sequence, so no target is set and
    // no move is made.
    item.isClick = true;
    item.animationObject = engine::HandleOf(&f.AnimationObject("Pouring", 1.0f));
    // Two further steps exist so that a second completion would show up as index 2 instead of 1.
    f.AddStep(1);
    f.AddStep(2);
    f.Start();
    f.Press(item.Owner().Position());
    f.Release();
    EXPECT_TRUE(item.SequenceRunning());
    f.RunSeconds(0.3f);
    // This tap comes 0.3 s into a one-second animation. It must neither restart the sequence nor
    // add a second "down" or "up" to the clip list checked below.
    f.Press(item.Owner().Position());
    f.Release();
    f.RunSeconds(2.0f);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1) << "one sequence, one completion";
    EXPECT_EQ(f.audio->clipsPlayed, (std::vector<std::string>{"down", "up"}));
}

// One row for the length test. An empty optional and 0.0 are different cases: the first leaves the
// item without an animation object, the second gives it one whose clip takes no time.
struct AnimationLengthCase {
    const char* name;
    std::optional<float> seconds;  // none: no animation object
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as the type.
void PrintTo(const AnimationLengthCase& c, std::ostream* os) {
    *os << c.name;
}

class DragAndPlayAnimationEnd : public ::testing::TestWithParam<AnimationLengthCase> {};

// However short its animation, the drag ends (its sprites back at their orders) before the step is done.
TEST_P(DragAndPlayAnimationEnd, TheDragEndsBeforeTheStepCompletes) {
    const AnimationLengthCase& c = GetParam();
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    // A second sprite under the item, so the journal shows that the sorting orders of the whole
    // hierarchy are restored, not just that of the item.
    auto& cream = item.Owner().CreateChild("Cream").AddComponent<engine::SpriteRenderer>();
    f.AddStep(1);
    item.target = engine::HandleOf(&f.AddTarget("Bowl", {0, 0, 0}));
    if (c.seconds) item.animationObject = engine::HandleOf(&f.AnimationObject("Pouring", *c.seconds));
    std::vector<std::string> journal;
    // Writes down the event together with the item's and the cream's sorting orders at that very
    // moment. Orders restored too late would appear as "DragEnded at 999/1000", which a check made
    // after the run could not reveal.
    auto note = [&](const std::string& what) {
        journal.push_back(what + " at " + std::to_string(item.spriteRenderer->GetSortingOrder()) + "/" +
                          std::to_string(cream.GetSortingOrder()));
    };
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { note("DragStarted"); });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { note("DragEnded"); });
    item.Completed().Add([&] { note("Completed"); });
    f.Start();

    f.Drag(item.Owner(), {0.3f, 0, 0});
    f.RunSeconds(1.5f);

    // The full list is compared, so a missing, repeated or reordered event fails as well. 999/1000
    // are the orders while held; 5/6 are the item's own order and the one above it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"DragStarted at 999/1000", "DragEnded at 5/6", "Completed at 5/6"}));
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

// The last argument builds the test names from the rows, so each name must be unique and contain
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Lengths, DragAndPlayAnimationEnd,
                         ::testing::Values(AnimationLengthCase{"NoAnimation", std::nullopt},
                                           AnimationLengthCase{"AZeroLengthAnimation", 0.0f},
                                           AnimationLengthCase{"AOneSecondAnimation", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press that came while the animation played was ignored, so its release ends no drag: the tips
// and the composite pictures count drags by their ends.
TEST(DragAndPlayAnimation, ATapDuringItsAnimationEndsNoDrag) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    f.AddStep(1);
    item.target = engine::HandleOf(&f.AddTarget("Bowl", {0, 0, 0}));
    item.animationObject = engine::HandleOf(&f.AnimationObject("Pouring", 1.0f));
    int started = 0, ended = 0;
    item.DragStarted().Add([&](game::NewScripts::IDraggable&) { ++started; });
    item.DragEnded().Add([&](game::NewScripts::IDraggable&) { ++ended; });
    f.Start();
    f.Drag(item.Owner(), {0.3f, 0, 0});
    ASSERT_TRUE(item.SequenceRunning());

    // 0.3 s into a one-second animation the item is still busy, so this press and release must
    // leave both counters at one.
    f.RunSeconds(0.3f);
    f.Press(item.Owner().Position());
    f.Release();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);

    // A press held past the end of the animation is still the ignored one.
    f.Press(item.Owner().Position());
    // With the earlier 0.3 s this makes 1.3 s, so the animation ends while the press is still
    // held. The assertion after it makes sure that the release really reaches an already completed
    // item.
    f.RunSeconds(1.0f);
    ASSERT_TRUE(item.IsCompleted());
    f.Release();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

// The controller stands at step 0 while the item belongs to step 1. The press is still answered
// with "down", but no sequence follows: there is no "up" and no completion even after a second.
TEST(DragAndPlayAnimation, ATapOutsideItsStepSoundsButCompletesNothing) {
    CompoundFixture f;
    f.AddStep(0);
    auto& item = f.AddItem<DragAndPlayAnimation>(1, {-5, -2, 0});
    item.isClick = true;
    f.Start();
    f.Press(item.Owner().Position());
    f.Release();
    f.RunSeconds(1.0f);
    EXPECT_FALSE(item.IsCompleted());
    EXPECT_EQ(f.audio->clipsPlayed, std::vector<std::string>{"down"});
}

// The starting orders are deliberately out of hierarchy order: item 5, cream 9, cherry 2. That way
// a renumbering by hierarchy can be told apart from one that keeps the old values or their
// ranking.
TEST(DragAndPlayAnimation, HeldItsShownSpritesDrawFrom999InHierarchyOrderAndComeBackFromItsOwnOrder) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    auto& creamObject = item.Owner().CreateChild("Cream");
    auto& cream = creamObject.AddComponent<engine::SpriteRenderer>();
    cream.SetSortingOrder(9);
    auto& hidden = item.Owner().CreateChild("Hidden");
    auto& crumbs = hidden.AddComponent<engine::SpriteRenderer>();
    crumbs.SetSortingOrder(3);
    hidden.SetActive(false);
    auto& cherry = creamObject.CreateChild("Cherry").AddComponent<engine::SpriteRenderer>();
    cherry.SetSortingOrder(2);
    item.target = engine::HandleOf(&f.AddTarget("Bowl", {0, 0, 0}));
    f.Start();

    f.Press(item.Owner().Position());
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 999);
    EXPECT_EQ(cream.GetSortingOrder(), 1000);
    EXPECT_EQ(cherry.GetSortingOrder(), 1001);
    EXPECT_EQ(crumbs.GetSortingOrder(), 3) << "a hidden sprite is left alone";
    // Far from the target at the origin, so the release counts as a miss and the item has to go
    // home.
    f.MoveTo({4, 4, 0});
    f.Release();  // a miss

    EXPECT_EQ(item.Owner().Position(), glm::vec3(-5, -2, 0));
    EXPECT_EQ(item.spriteRenderer->GetSortingOrder(), 5);
    // The children do not get their former orders back: the cream had 9 and the cherry 2, and they
    // now follow the item's 5 as 6 and 7. A scene that relies on a child's own order loses it
    // after the first drag.
    EXPECT_EQ(cream.GetSortingOrder(), 6) << "one above the item, in hierarchy order";
    EXPECT_EQ(cherry.GetSortingOrder(), 7);
    EXPECT_EQ(crumbs.GetSortingOrder(), 3);
    EXPECT_EQ(f.audio->clipsPlayed, std::vector<std::string>{"down"}) << "a miss plays no sound";
}

// What the scene shows at one moment of a sequence.
struct Shown {
    bool ownSprite = true;    // the item's own sprite
    bool childSprite = true;  // a sprite under the item
    bool atHome = false;      // else on the target
    const char* itemSprite = "item";
    bool swappedBefore = false;  // the before-animation pair
    bool swappedMain = false;    // the pair swapped after completion
    bool swappedAfter = false;   // the second pair swapped after completion

    friend bool operator==(const Shown&, const Shown&) = default;
};

// Used by GoogleTest to show both sides of a failed comparison. Flags print as 0 or 1, and the
// three swap flags run together: "100" means that the before pair is swapped and the other two are
// not.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{own " << s.ownSprite << ", child " << s.childSprite << ", home " << s.atHome << ", sprite "
              << s.itemSprite << ", swapped before/main/after " << s.swappedBefore << s.swappedMain
              << s.swappedAfter << "}";
}

// Switches that the sequence test copies one by one onto the item's fields of the same names. A
// new switch has no effect until it is copied there too.
struct SequenceOptions {
    bool offIngredientDuringAnimation = false;
    bool disableVisibility = false;
    bool swapTargetObjectBeforeAnimation = false;
    bool returnToDefaultPositionBeforeAnimation = false;
    bool returnToDefaultPositionAfterAnimation = false;
    bool changeSpriteThisObject = false;
    bool swapTargetObject = false;
    bool swapTargetObjectAfterAnimation = false;
};

// One option set with two expected pictures: whilePlaying is compared 0.5 s into the one-second
// animation, onceDone at 1.2 s.
struct SequenceCase {
    const char* name;
    SequenceOptions options{};
    Shown whilePlaying{};
    Shown onceDone{};
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class DragAndPlayAnimationSequence : public ::testing::TestWithParam<SequenceCase> {};

// A whisk dropped on a bowl plays a one-second whisking; the bowl then shows its batter.
TEST_P(DragAndPlayAnimationSequence, ShowsWhatItsOptionsAskBeforeAndAfterItsAnimation) {
    const SequenceCase& c = GetParam();
    CompoundFixture f;
    auto& item = f.AddItem<DragAndPlayAnimation>(0, {-5, -2, 0});
    f.AddStep(1);
    auto& drop =
        item.Owner().CreateChild("Drop").AddComponent<engine::SpriteRenderer>(f.Sprite("drop").Shared());
    item.target = engine::HandleOf(&f.AddTarget("BowlSpot", {0, 0, 0}));
    auto& whisking = f.AnimationObject("Whisking", 1.0f);
    item.animationObject = engine::HandleOf(&whisking);
    // The bowl's sprite change depends on none of the options: in every row it is still "bowl"
    // during the animation and "bowl_batter" afterwards.
    auto& bowl = f.root->CreateChild("Bowl").AddComponent<engine::SpriteRenderer>(f.Sprite("bowl").Shared());
    item.targetSpriteRenderer = engine::HandleOf(bowl);
    item.newSprite = f.Sprite("bowl_batter");
    item.spriteThisObject = f.Sprite("item_whisking");
    // An old and a new object that trade places. Swapped needs both halves, the old one hidden and
    // the new one shown, so a half-done trade does not count.
    struct Pair {
        engine::Object* shownFirst;
        engine::Object* shownAfter;
        bool Swapped() const { return !shownFirst->ActiveSelf() && shownAfter->ActiveSelf(); }
    };
    // Creates the two objects, for example "MainOld" and "MainNew", hides the new one and writes
    // their handles into the item's lists, which are passed by reference.
    auto pair = [&](const std::string& name, DragAndPlayAnimation::Objects& vanish,
                    DragAndPlayAnimation::Objects& appear) {
        Pair p{&f.root->CreateChild(name + "Old"), &f.root->CreateChild(name + "New")};
        p.shownAfter->SetActive(false);
        vanish = {engine::HandleOf(p.shownFirst), {}};  // an entry left empty is skipped
        appear = {engine::HandleOf(p.shownAfter)};
        return p;
    };
    // All three pairs are filled in every row, whatever its options, so the flags alone decide
    // which pairs are swapped.
    Pair before = pair("Before", item.objectToSwapBeforeAnimationList, item.newObjectSwapBeforeAnimationList);
    Pair main = pair("Main", item.objectToSwapList, item.newObjectSwapList);
    Pair after = pair("After", item.objectToSwapAfterAnimationList, item.newObjectSwapAfterAnimationList);
    item.offIngredientDuringAnimation = c.options.offIngredientDuringAnimation;
    item.disableVisibility = c.options.disableVisibility;
    item.swapTargetObjectBeforeAnimation = c.options.swapTargetObjectBeforeAnimation;
    item.returnToDefaultPositionBeforeAnimation = c.options.returnToDefaultPositionBeforeAnimation;
    item.returnToDefaultPositionAfterAnimation = c.options.returnToDefaultPositionAfterAnimation;
    item.changeSpriteThisObject = c.options.changeSpriteThisObject;
    item.swapTargetObject = c.options.swapTargetObject;
    item.swapTargetObjectAfterAnimation = c.options.swapTargetObjectAfterAnimation;
    // Takes a snapshot of the scene in the form of the expected values. Any position other than
    // exactly home or exactly on the target is reported as a failure, because atHome alone would
    // record it as being on the target.
    auto seen = [&] {
        const glm::vec3 at = item.Owner().Position();
        EXPECT_TRUE(at == glm::vec3(-5, -2, 0) || at == glm::vec3(0, 0, 0)) << "home or on the target";
        return Shown{.ownSprite = item.spriteRenderer->Enabled(),
                     .childSprite = drop.Enabled(),
                     .atHome = at == glm::vec3(-5, -2, 0),
                     .itemSprite = item.spriteRenderer->GetSprite()->Name() == "item_whisking"
                                       ? "item_whisking"
                                       : "item",
                     .swappedBefore = before.Swapped(),
                     .swappedMain = main.Swapped(),
                     .swappedAfter = after.Swapped()};
    };
    // Filled by the completion handler, so it keeps the scene as it was when the event was raised.
    // It stays empty if the item never completes, hence the assertion before it is dereferenced.
    std::optional<Shown> atCompletion;
    item.Completed().Add([&] { atCompletion = seen(); });
    f.Start();

    f.Drag(item.Owner(), {0.3f, 0, 0});
    f.RunSeconds(0.5f);
    EXPECT_EQ(seen(), c.whilePlaying);
    EXPECT_TRUE(whisking.ActiveSelf());
    EXPECT_EQ(f.SpriteName(bowl), "bowl");
    EXPECT_FALSE(item.IsCompleted());

    f.RunSeconds(0.7f);
    EXPECT_EQ(seen(), c.onceDone);
    EXPECT_FALSE(whisking.ActiveSelf());
    EXPECT_EQ(f.SpriteName(bowl), "bowl_batter");
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    ASSERT_TRUE(atCompletion.has_value());
    // By the final check the main and second swaps may already have happened, so their order
    // relative to the completion can be seen in this snapshot alone.
    EXPECT_FALSE(atCompletion->swappedMain || atCompletion->swappedAfter)
        << "the swaps follow the completion";
}

// A field left out of a row is checked too, against its default. OffIngredient names no onceDone,
// so the item's own sprite must be visible again at 1.2 s, whereas DisableVisibility expects both
// sprites to stay hidden. HomeAfter names no whilePlaying, so the item must still be on the target
// halfway through.
INSTANTIATE_TEST_SUITE_P(
    Options, DragAndPlayAnimationSequence,
    ::testing::Values(SequenceCase{.name = "NoneLeavesTheItemOnTheTarget"},
                      SequenceCase{.name = "OffIngredientHidesItsOwnSpriteOnlyWhileItPlays",
                                   .options = {.offIngredientDuringAnimation = true},
                                   .whilePlaying = {.ownSprite = false}},
                      SequenceCase{.name = "DisableVisibilityHidesEverySpriteForGood",
                                   .options = {.disableVisibility = true},
                                   .whilePlaying = {.ownSprite = false, .childSprite = false},
                                   .onceDone = {.ownSprite = false, .childSprite = false}},
                      SequenceCase{.name = "TheBeforeSwapHappensAsItStarts",
                                   .options = {.swapTargetObjectBeforeAnimation = true},
                                   .whilePlaying = {.swappedBefore = true},
                                   .onceDone = {.swappedBefore = true}},
                      SequenceCase{.name = "HomeBeforeTheAnimation",
                                   .options = {.returnToDefaultPositionBeforeAnimation = true},
                                   .whilePlaying = {.atHome = true},
                                   .onceDone = {.atHome = true}},
                      SequenceCase{.name = "HomeAfterTheAnimation",
                                   .options = {.returnToDefaultPositionAfterAnimation = true},
                                   .onceDone = {.atHome = true}},
                      SequenceCase{.name = "ItsOwnSpriteChangesAsItStarts",
                                   .options = {.changeSpriteThisObject = true},
                                   .whilePlaying = {.itemSprite = "item_whisking"},
                                   .onceDone = {.itemSprite = "item_whisking"}},
                      SequenceCase{.name = "TheMainSwapFollowsTheCompletion",
                                   .options = {.swapTargetObject = true},
                                   .onceDone = {.swappedMain = true}},
                      SequenceCase{.name = "TheSecondSwapFollowsTheCompletion",
                                   .options = {.swapTargetObjectAfterAnimation = true},
                                   .onceDone = {.swappedAfter = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The branch writes 7 into the counter and the ordinary completion then adds one, which gives 8.
// Listeners must hear of that once: an announcement for the jump to 7 would bring the count to 2.
TEST(DragAndMoveTargetObject, ABranchToStepSevenGoesOnToEightWithOneAnnouncement) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndMoveTargetObject>(0, {-5, -2, 0});
    auto& lid = f.AddTarget("Lid", {0, 0, 0});
    item.target = engine::HandleOf(&lid);
    item.finalPosition = engine::HandleOf(&f.AddTarget("OnThePot", {3, 1, 0}));
    item.endIsVariant = true;
    item.endStep = 7;
    for (int step = 1; step <= 9; ++step)
        f.AddStep(step);
    f.Start();
    int announcements = 0;
    f.controller->StepIndexChanged.Add([&] { ++announcements; });
    f.Drag(item.Owner(), {0.5f, 0, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 8);
    EXPECT_EQ(announcements, 1);
    // Checked with no frame run by the test after the release: the target has already moved to its
    // final position, and the dragged item has returned instead of staying on it.
    EXPECT_EQ(lid.Position(), glm::vec3(3, 1, 0));
    EXPECT_EQ(item.Owner().Position(), glm::vec3(-5, -2, 0)) << "the item goes home at once";
}

// For a grouped item the branch changes the counter to 3 and leaves advancing to the manager,
// whose completion makes it 4. If the item completed the step as well, the counter would move past
// 4.
TEST(DragAndMoveTargetObject, ABranchInAGroupOnlySetsTheCounterAndItsManagerFinishesTheStep) {
    CompoundFixture f;
    auto& item = f.AddItem<DragAndMoveTargetObject>(0, {-5, -2, 0});
    item.target = engine::HandleOf(&f.AddTarget("Lid", {0, 0, 0}));
    item.endIsVariant = true;
    item.endStep = 3;
    item.isGroup = true;
    auto& manager = f.root->CreateChild("Manager").AddComponent<game::NewScripts::MultipleManager>();
    // A single open slot, so this one item is all that the manager waits for.
    manager.checks = {false};
    item.multipleManager = engine::HandleOf(manager);
    for (int step = 1; step <= 5; ++step)
        f.AddStep(step);
    f.Start();
    f.Drag(item.Owner(), {0, 0, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 4) << "set to 3 silently, then the manager's completion";
    EXPECT_TRUE(manager.StepCompleted());
}

// A sandwich of three pieces under one parent; the group marks them as members.
struct SandwichFixture : CompoundFixture {
    DragMultipleToTarget* parent = nullptr;
    std::vector<DragToTarget*> pieces;

    explicit SandwichFixture(int members = 3) {
        auto& object = root->CreateChild("Sandwich");
        parent = &object.AddComponent<DragMultipleToTarget>();
        auto& group = object.AddComponent<DraggableGroup>();
        // The group's own goal is put far out of reach: with at most three pieces it cannot count
        // to 100.
        group._customTargetAmount = 100;  // the parent completes the step, not the group
        group._useCustomTargetAmount = true;
        for (int i = 0; i < members; ++i) {
            // Piece i starts at x = -6 + 2i and belongs at x = i, y = 2, so the three homes are
            // -6, -4 and -2 and the targets 0, 1 and 2. All pieces share step 0.
            auto& piece = AddDrag(0, {-6.0f + 2.0f * i, -3, 0}, {{static_cast<float>(i), 2, 0}}, &object);
            piece.Owner().SetName("Piece" + std::to_string(i));
            pieces.push_back(&piece);
            // Each piece is registered twice: with the parent, which waits for its members to
            // complete, and with the group, which marks them as members.
            parent->groupOfObjectsToDrag.push_back(engine::HandleOf(piece));
            group._draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&piece));
        }
        // Step 2 leaves room for a second completion to show, which the repeated report in the
        // next test depends on.
        AddStep(1);
        AddStep(2);
    }
};

TEST(DragMultipleToTarget, CompletesTheStepOnceOnItsLastMember) {
    SandwichFixture f;
    f.Start();
    f.DropAt(*f.pieces[0], {0, 2, 0});
    EXPECT_TRUE(f.pieces[0]->IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 0) << "a member on its target does not advance by itself";
    f.DropAt(*f.pieces[1], {1, 2, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    f.DropAt(*f.pieces[2], {2, 2, 0});
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    // All members are still complete here, so a check that looked at the members alone would pass
    // again and move the counter to 2. The parent has to remember that it is already done.
    f.parent->CheckComplete();  // a member reporting again
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

// "All members are complete" is trivially true of an empty list, so the empty group needs a rule
// of its own: it must leave the step where it is.
TEST(DragMultipleToTarget, WithoutMembersItNeverCompletes) {
    SandwichFixture f(0);
    f.Start();
    f.parent->CheckComplete();
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
}

// With a single member the first drop already meets the group's condition, and the 0.5 s animation
// then holds the step back. The counter is still 0 right after the drop and becomes 1 by 0.6 s,
// with the sprite change and the swap done by then.
TEST(DragMultipleToTarget, ItsAnimationPlaysBeforeTheStepCompletesWithTheSpriteAndTheSwap) {
    SandwichFixture f(1);
    f.parent->playAnimationAfterComplete = true;
    auto& toasting = f.AnimationObject("Toasting", 0.5f);
    f.parent->animationObject = engine::HandleOf(&toasting);
    auto& plate = f.root->CreateChild("Plate").AddComponent<engine::SpriteRenderer>();
    f.parent->changeSpriteTargetObject = true;
    f.parent->spriteRendererTargetObject = engine::HandleOf(plate);
    f.parent->spriteToChangeTargetObject = f.Sprite("toast");
    auto& bread = f.root->CreateChild("Bread");
    auto& toast = f.root->CreateChild("Toast");
    // Hidden at the start, so that finding it active at the end proves the swap took place.
    toast.SetActive(false);
    f.parent->swapTargetObject = true;
    f.parent->objectToSwap = engine::HandleOf(&bread);
    f.parent->newObjectSwap = engine::HandleOf(&toast);
    f.Start();
    f.DropAt(*f.pieces[0], {0, 2, 0});
    EXPECT_TRUE(toasting.ActiveSelf());
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    f.RunSeconds(0.6f);
    EXPECT_FALSE(toasting.ActiveSelf());
    EXPECT_EQ(f.SpriteName(plate), "toast");
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_FALSE(bread.ActiveSelf());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

}  // namespace
}  // namespace leveltest
