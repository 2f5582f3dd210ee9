/*
 * Puts the tutorials that guide the player at a step item through the same shared scenarios, then
 * checks what is particular to some of them. Each row of the table supplies a function that builds
 * its tutorial over a chosen step, together with the flags from which the shared tests work out
 * what to expect. In each test the tutorial is added and wired first, and StartAt then brings the
 * level up at a given step. From there time moves only through RunSeconds, while presses and
 * finished steps are fired by hand on the step items.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TutorialFixture.h"
#include "engine/core/Log.h"
#include "game/LevelActions/ActionTypes/DragToDrawOneOf.h"
#include "game/LevelActions/ActionTypes/WaitTimerAction.h"
#include "game/Tutorials/Click/ClickTutorial.h"
#include "game/Tutorials/Draw/DrawTutorial.h"
#include "game/Tutorials/RollOver/DistanceRollOverFlourTutorial.h"
#include "game/Tutorials/Spatula/SpatulaTutorial.h"
#include "game/Tutorials/SpoonTutorial/SpoonTutorial.h"
#include "game/Tutorials/Stretch/StretchTutorial.h"
#include "game/Tutorials/Swipe/SwipeTutorial.h"
#include "game/Tutorials/Timer/TimerTutorial.h"

namespace tutorialtest {
namespace {

using game::NewScripts::StepItem;
using game::Tutorials::GuidedStepTutorial;

// One guided kind over one step item: how the test sets it up and what ends it.
struct Kind {
    // Becomes the suffix of the generated test name too, so it must be unique and made of letters
    // and digits.
    const char* name;
    TutorialType type;
    // The step item is passed in, so the test decides which step is guided and the row only knows
    // how to attach it.
    std::function<GuidedStepTutorial&(TutorialFixture&, StepItem&)> add;
    bool finishesAtPress;   // the first press ends it; otherwise the step done does
    bool liftsItem = true;  // the item takes touches through the overlay
    float delay = 0.0f;     // seconds from the step to the showing
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would be dumped as raw bytes.
std::ostream& operator<<(std::ostream& os, const Kind& k) {
    return os << k.name;
}

// Serves the kinds that list their items in _possibleSteps. The signature matches Kind::add, so an
// instantiation can stand in the table as it is.
template <class T>
GuidedStepTutorial& WithSteps(TutorialFixture& f, StepItem& item) {
    auto& t = f.AddTutorial<T>();
    t._possibleSteps = {engine::HandleOf(item)};
    return t;
}

// Fields left out at the end of a row take their defaults, so only Timer gives up the lifted item.
// The shared tests wait by the delay given here, so it has to keep step with the tutorial's own:
// with too short a value the overlay would be looked for before it shows.
const Kind kKinds[] = {
    {"Click", TutorialType::Click,
     [](TutorialFixture& f, StepItem& item) -> GuidedStepTutorial& {
         // Click holds a single item instead of a list, so it can't use WithSteps. The return type
         // is spelled out because a deduced one would be a value, not a reference to the component
         // in the scene.
         auto& t = f.AddTutorial<game::Tutorials::ClickTutorial>();
         t._stepItem = engine::HandleOf(item);
         return t;
     },
     true},
    {"DistanceRollOverFlour", TutorialType::DistanceRollOverFlour,
     WithSteps<game::Tutorials::DistanceRollOverFlourTutorial>, true},
    {"Stretch", TutorialType::Stretch, WithSteps<game::Tutorials::StretchTutorial>, false},
    {"Swipe", TutorialType::Swipe, WithSteps<game::Tutorials::SwipeTutorial>, false},
    {"Timer", TutorialType::Timer, WithSteps<game::Tutorials::TimerTutorial>, false, false},
    {"Spatula", TutorialType::Spatula, WithSteps<game::Tutorials::SpatulaTutorial>, true, true, 1.0f},
    {"Spoon", TutorialType::Spoon, WithSteps<game::Tutorials::SpoonTutorial>, true, true, 0.667f},
};

// Holds no state: each test builds its own TutorialFixture, so no kind sees a level or a save
// record left by another.
class GuidedKind : public ::testing::TestWithParam<Kind> {};

// With another panel blocking input, does the item still take a press?
bool TakesPressThroughABlock(TutorialFixture& f, leveltest::TestStep& item) {
    // Opened with false as the second argument, where the panels that pause the game pass true:
    // input is blocked but game time isn't meant to stop.
    auto& blocker = f.AddPanel<leveltest::TestPanel>("Blocker");
    blocker.Set(true, false);
    // The answer is a difference, not a total, because the item may have been pressed before. A
    // lifted item enters with downs at 1, and a press that still got through would make it 2.
    const int before = item.downs;
    TutorialFixture::Press(item);
    blocker.Set(false, false);
    return item.downs > before;
}

// The record is filled before the tutorial is even added, and the level starts right on the guided
// step, which is where the tutorial would otherwise show.
TEST_P(GuidedKind, AKindCompletedEarlierShowsNothingAndLeavesTheItemsAlone) {
    const Kind& k = GetParam();
    TutorialFixture f;
    f.Complete(k.type);
    auto& tutorial = k.add(f, *f.steps[1]);
    f.StartAt(1);
    // Half a second past the kind's delay, 1.5 s for Spatula, so that a showing that was merely
    // late is caught as well.
    f.RunSeconds(k.delay + 0.5f);
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    EXPECT_FALSE(f.overlay->Owner().ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
    EXPECT_FALSE(f.steps[1]->IsTipActive());
    // An item lifted above the input block would still take this press, so a refusal shows that
    // the tutorial never lifted it.
    EXPECT_FALSE(TakesPressThroughABlock(f, *f.steps[1]));
    // The press and the finished step are the two triggers in the table. Neither may write the
    // completion again, hence the count of 0 saves below.
    f.steps[1]->InvokeDragStarted();
    f.steps[1]->Finish();
    EXPECT_EQ(f.saves->Count("TutorialData"), 0u);
}

// Starts one step early, so the showing comes from the step change and not from the start of the
// level. Then the two triggers are fired in turn, press first, with the state checked after each.
TEST_P(GuidedKind, ShowsAtItsStepAndFinishesAtItsTrigger) {
    const Kind& k = GetParam();
    TutorialFixture f;
    auto& tutorial = k.add(f, *f.steps[1]);
    tutorial._toHighlight = {engine::HandleOf(f.steps[1]->Owner().AddComponent<engine::SpriteRenderer>())};
    f.StartAt(0);
    EXPECT_FALSE(f.OverlayShown()) << "not before its step";
    f.steps[0]->Finish();
    f.RunSeconds(k.delay + 0.1f);
    ASSERT_TRUE(f.OverlayShown());
    EXPECT_TRUE(tutorial.Owner().ActiveSelf());
    EXPECT_EQ(tutorial._toHighlight[0]->GetSortingLayer(), engine::SortingLayer::Highlight);

    f.steps[1]->InvokeDragStarted();
    // For a kind that ends at the press, such as Spatula, the overlay is gone and the completion
    // recorded here. For one that ends with its step, such as Stretch, both changes wait for
    // Finish below.
    EXPECT_EQ(f.OverlayShown(), !k.finishesAtPress) << "after the first press";
    EXPECT_EQ(f.Completed(k.type), k.finishesAtPress);
    f.steps[1]->Finish();
    EXPECT_FALSE(f.OverlayShown());
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    EXPECT_TRUE(f.Completed(k.type));
    EXPECT_EQ(tutorial._toHighlight[0]->GetSortingLayer(), engine::SortingLayer::Default);
    // A kind ended by the press sees its step finish afterwards too, and that second event must
    // not save again.
    EXPECT_EQ(f.saves->Count("TutorialData"), 1u);
}

// The overlay blocks input for the whole level and the guided item is the one exception. The test
// tries another step, the book and then the guided item under the same overlay.
TEST_P(GuidedKind, UnderTheOverlayOnlyTheGuidedItemTakesTouches) {
    const Kind& k = GetParam();
    TutorialFixture f;
    k.add(f, *f.steps[1]);
    f.StartAt(1);
    f.RunSeconds(k.delay + 0.1f);
    ASSERT_TRUE(f.OverlayShown());
    TutorialFixture::Press(*f.steps[2]);
    EXPECT_EQ(f.steps[2]->downs, 0) << "another step";
    int opened = 0;
    f.book->Opened.Add([&] { ++opened; });
    f.bookButton->Click();
    EXPECT_EQ(opened, 0) << "the recipe book";
    TutorialFixture::Press(*f.steps[1]);
    // Timer has liftsItem false, so even its own item must stay at 0 presses; for the other kinds
    // exactly one press arrives.
    EXPECT_EQ(f.steps[1]->downs, k.liftsItem ? 1 : 0) << "the guided item";
    // Done, the guided item obeys the input block like any other.
    f.steps[1]->InvokeDragStarted();
    // The triggers are fired on the item itself and not through Press, so they also end Timer,
    // whose item took no press.
    f.steps[1]->Finish();
    EXPECT_FALSE(TakesPressThroughABlock(f, *f.steps[1]));
}

// Names each case after its kind, as in
// Kinds/GuidedKind.ShowsAtItsStepAndFinishesAtItsTrigger/Spoon, so that one kind can be run alone
// with a filter.
INSTANTIATE_TEST_SUITE_P(Kinds, GuidedKind, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// No time is run here: Click has no delay, so the marks and the pulse must switch within the calls
// to StartAt and InvokeDragStarted themselves.
TEST(ClickTutorial, PulsesItsItemAndShowsItsMarksOnlyWhileShown) {
    TutorialFixture f;
    auto& tutorial = f.AddTutorial<game::Tutorials::ClickTutorial>();
    tutorial._stepItem = engine::HandleOf<StepItem>(f.steps[1]);
    auto& marks = f.root->CreateChild("Hand");
    tutorial._toShow = engine::HandleOf(&marks);
    f.StartAt(1);
    EXPECT_TRUE(marks.ActiveSelf());
    EXPECT_TRUE(f.steps[1]->IsTipActive());
    f.steps[1]->InvokeDragStarted();
    EXPECT_FALSE(marks.ActiveSelf());
    EXPECT_FALSE(f.steps[1]->IsTipActive());
}

// Draw has no row in the table because it ends at neither of the two shared triggers: it waits for
// the PainterSelected event of its item.
TEST(DrawTutorial, FinishesWhenTheStrokeHasChosenItsShape) {
    TutorialFixture f;
    auto& spoon =
        f.root->CreateChild("Spoon").AddComponent<game::LevelActions::ActionTypes::DragToDrawOneOf>();
    // Puts the spoon on step 1, so that it is one of the current items when the level starts
    // there.
    spoon.stepId = 1;
    auto& tutorial = f.AddTutorial<game::Tutorials::DrawTutorial>();
    tutorial._possibleSteps = {engine::HandleOf(spoon)};
    f.StartAt(1);
    ASSERT_TRUE(f.OverlayShown());
    spoon.InvokeDragStarted();
    EXPECT_TRUE(f.OverlayShown()) << "a touch has not chosen a shape yet";
    spoon.PainterSelected.Invoke();
    EXPECT_FALSE(f.OverlayShown());
    EXPECT_TRUE(f.Completed(TutorialType::Draw));
}

// The wait starts at 2.0 s and 1.5 s are added, which gives 3.5 s. A second addition would give
// 5.0 s, so the same expectation after further step events proves that it happened once.
TEST(TimerTutorial, LengthensEachTimedWaitOnceAtItsStart) {
    TutorialFixture f;
    auto& timer =
        f.root->CreateChild("Timer").AddComponent<game::LevelActions::ActionTypes::WaitTimerAction>();
    timer._duration = 2.0f;
    auto& tutorial = f.AddTutorial<game::Tutorials::TimerTutorial>();
    // Two steps are listed so that the tutorial gets a second listed step while the same timer is
    // still in its list.
    tutorial._possibleSteps = {engine::HandleOf<StepItem>(f.steps[1]),
                               engine::HandleOf<StepItem>(f.steps[2])};
    tutorial._timerActions = {engine::HandleOf(timer)};
    tutorial._durationToAdd = 1.5f;
    f.StartAt(1);
    EXPECT_FLOAT_EQ(timer._duration, 3.5f);
    // Announces step 1 again without any progress, the first of the two chances to lengthen the
    // wait twice.
    f.controller->StepIndexChanged.Invoke();
    f.steps[1]->Finish();  // the other listed step is current now
    EXPECT_FLOAT_EQ(timer._duration, 3.5f);
}

// A press on the tool before the tutorial shows means the player found it alone.
TEST(SpatulaTutorial, APressBeforeTheShowingCompletesItUnseen) {
    struct Case {
        const char* when;
        int stepsDone;     // steps played before the press
        float waitBefore;  // seconds after that, before the press
    };
    for (const Case& c : {Case{"within the delay", 1, 0.5f}, Case{"before its step", 0, 0.0f}}) {
        SCOPED_TRACE(c.when);
        TutorialFixture f;
        auto& tutorial = f.AddTutorial<game::Tutorials::SpatulaTutorial>();
        tutorial._possibleSteps = {engine::HandleOf<StepItem>(f.steps[1])};
        // The first case starts on the guided step and presses 0.5 s into a delay of 1 s. The
        // second starts on step 0, so the press comes while the guided step is still ahead.
        f.StartAt(c.stepsDone);
        f.RunSeconds(c.waitBefore);
        f.steps[1]->InvokeDragStarted();
        EXPECT_TRUE(f.Completed(TutorialType::Spatula));
        // Brings the level up to step 1, the guided one. The case that already started there makes
        // no pass; the other finishes step 0.
        for (int id = c.stepsDone; id < 1; ++id)
            f.steps[static_cast<size_t>(id)]->Finish();
        // Longer than the whole delay, so a showing that was still pending would have come up by
        // now.
        f.RunSeconds(2.0f);
        EXPECT_FALSE(f.overlay->Owner().ActiveSelf());
        EXPECT_FALSE(tutorial.IsShown());
        EXPECT_FALSE(TakesPressThroughABlock(f, *f.steps[1]));
    }
}

// The spoon watches for its first press from the moment its step comes up: taken earlier (by a player
// trying things out) it still shows when its step comes; taken within the delay, it completes unseen.
TEST(SpoonTutorial, APressCountsFromItsStepOn) {
    struct Case {
        const char* when;
        int stepsDone;     // steps played before the press
        float waitBefore;  // seconds after that, before the press
        bool completedUnseen;
    };
    for (const Case& c : {Case{"before its step", 0, 0.5f, false}, Case{"within the delay", 1, 0.3f, true}}) {
        SCOPED_TRACE(c.when);
        TutorialFixture f;
        auto& tutorial = WithSteps<game::Tutorials::SpoonTutorial>(f, *f.steps[1]);
        f.StartAt(c.stepsDone);
        f.RunSeconds(c.waitBefore);
        f.steps[1]->InvokeDragStarted();
        // The item is let go again, so in the first case nothing is still held when the guided
        // step comes up.
        f.steps[1]->InvokeDragEnded();
        EXPECT_EQ(f.Completed(TutorialType::Spoon), c.completedUnseen);
        for (int id = c.stepsDone; id < 1; ++id)
            f.steps[static_cast<size_t>(id)]->Finish();
        // Covers the full 0.667 s counted from the guided step. In the first case that wait begins
        // only with the Finish above, so the tutorial must be showing at the end of this second.
        f.RunSeconds(1.0f);
        EXPECT_EQ(tutorial.IsShown(), !c.completedUnseen);
        EXPECT_EQ(f.OverlayShown(), !c.completedUnseen);
    }
}

// The delays are scaled game time: a panel that pauses the game as the step comes up holds them.
TEST(DelayedTutorials, TheDelayCountsOnlyUnpausedPlay) {
    for (bool spoon : {false, true}) {
        SCOPED_TRACE(spoon ? "spoon" : "spatula");
        TutorialFixture f;
        auto& settings = f.AddPanel("Settings");
        GuidedStepTutorial& tutorial = spoon ? WithSteps<game::Tutorials::SpoonTutorial>(f, *f.steps[1])
                                             : WithSteps<game::Tutorials::SpatulaTutorial>(f, *f.steps[1]);
        // The same delays as in the table of kinds; the two places have to change together.
        const float delay = spoon ? 0.667f : 1.0f;
        f.StartAt(1);
        f.RunSeconds(0.2f);
        settings.Set(true, true);
        // Longer than either delay, so a wait counted in real time would end during the pause and
        // show the tutorial.
        f.RunSeconds(3.0f);
        EXPECT_FALSE(tutorial.IsShown()) << "paused";
        settings.Set(false, false);
        // Brings the unpaused play to a tenth of a second short of the delay: for the spatula 0.2
        // + 0.7 = 0.9 s of 1 s, for the spoon 0.2 + 0.367 = 0.567 s of 0.667 s. The 0.2 s that
        // follow carry both past it.
        f.RunSeconds(delay - 0.2f - 0.1f);
        EXPECT_FALSE(tutorial.IsShown()) << "a tenth of a second of the delay left";
        f.RunSeconds(0.2f);
        EXPECT_TRUE(tutorial.IsShown());
        EXPECT_TRUE(f.OverlayShown());
    }
}

// The delays belong to the tutorial: one destroyed while it waits never reaches the overlay or its items.
TEST(DelayedTutorials, ADestroyedTutorialTouchesNothingWhenItsDelayEnds) {
    for (bool spoon : {false, true}) {
        SCOPED_TRACE(spoon ? "spoon" : "spatula");
        TutorialFixture f;
        // Collects the log while the tutorial goes away, since a wait that runs on without its
        // tutorial might leave no trace but a warning.
        engine::LogCapture log;
        GuidedStepTutorial& tutorial = spoon ? WithSteps<game::Tutorials::SpoonTutorial>(f, *f.steps[1])
                                             : WithSteps<game::Tutorials::SpatulaTutorial>(f, *f.steps[1]);
        f.StartAt(1);
        // Within both delays, 0.667 s and 1 s, so the tutorial is destroyed while it waits; the 2
        // s after that run past the end of either.
        f.RunSeconds(0.3f);
        tutorial.Owner().Destroy();
        f.RunSeconds(2.0f);
        EXPECT_FALSE(f.overlay->Owner().ActiveSelf());
        EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
        EXPECT_FALSE(TakesPressThroughABlock(f, *f.steps[1]));
        // Lower levels are allowed; anything from Warning up fails and prints the whole line.
        for (const auto& line : log.Lines())
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.Full();
    }
}

}  // namespace
}  // namespace tutorialtest
