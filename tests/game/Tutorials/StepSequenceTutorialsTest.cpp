/*
 * Checks the tutorials that follow the recipe book, a row of steps or the oven, then the hand
 * animation and the save made at a completion. The tests wire a tutorial to the small level of the
 * fixture, start it at a step, and then finish steps, click the book or run frames. Where several
 * tests or many parts share the wiring, a derived fixture holds it. The wait for the closing hand
 * and the hand's frames run in real time, so they are checked with the time scale at 0.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/render/Texture.h"
#include "game/Oven/Oven.h"
#include "game/Tutorials/Bake/BakeTutorial.h"
#include "game/Tutorials/CloseRecipe/CloseRecipeTutorial.h"
#include "game/Tutorials/Drag/DragTutorial.h"
#include "game/Tutorials/OpenRecipe/OpenRecipeTutorial.h"
#include "game/Tutorials/RollOver/RollOverStepsTutorial.h"
#include "game/Tutorials/TutorialHandAnimation.h"

namespace tutorialtest {
namespace {

using game::NewScripts::StepItem;

// Follows the book from its pulse under the overlay, through opening and closing, to a level that
// takes input again.
TEST(OpenRecipeTutorial, OnlyTheBookOpensAndItsScaleIsExactlyOneAfterwards) {
    TutorialFixture f;
    auto& tutorial = f.AddTutorial<game::Tutorials::OpenRecipeTutorial>();
    tutorial._book = engine::HandleOf(*f.book);
    f.StartAt(0);
    EXPECT_TRUE(f.openPanel->Owner().ActiveSelf());
    EXPECT_TRUE(f.OverlayShown());
    TutorialFixture::Press(*f.steps[0]);
    EXPECT_EQ(f.steps[0]->downs, 0);
    // A moment at which the pulse has grown visibly; it also proves that the scale is really
    // animated before the exact checks below.
    f.RunSeconds(0.7f);
    EXPECT_GT(f.book->Owner().LocalScale().x, 1.05f) << "the book pulses";

    f.bookButton->Click();
    // Compared exactly and without running a frame: the click itself must put the scale back to
    // one, not leave it near the value the pulse had reached.
    EXPECT_EQ(f.book->Owner().LocalScale(), glm::vec3(1.0f));
    // An open page pauses the game, so it is closed before the next second runs. A pulse left
    // running on game time would stand still under the page and go unnoticed.
    f.ClosePage();
    f.RunSeconds(1.0f);
    EXPECT_EQ(f.book->Owner().LocalScale(), glm::vec3(1.0f)) << "no pulse left running";
    EXPECT_FALSE(f.openPanel->Owner().ActiveSelf());
    EXPECT_FALSE(f.overlay->Owner().ActiveSelf());
    EXPECT_TRUE(f.Completed(TutorialType::OpenRecipe));
    TutorialFixture::Press(*f.steps[0]);
    EXPECT_EQ(f.steps[0]->downs, 1);
}

// A level whose book is already open when the test body begins, which is the situation in which
// this tutorial has something to show.
struct CloseRecipeFixture : TutorialFixture {
    game::Tutorials::CloseRecipeTutorial* tutorial = nullptr;

    CloseRecipeFixture() {
        tutorial = &AddTutorial<game::Tutorials::CloseRecipeTutorial>();
        tutorial->_book = engine::HandleOf(*book);
        StartAt(0);
        // The click comes after StartAt, so that the tutorial is already running when the book
        // opens.
        bookButton->Click();
    }
    void Close() { ClosePage(); }
};

// The open page holds the time scale at 0, where a wait on game time would never end. The steps
// add up to 1.9 s without the hand and 2.1 s with it, one tenth to each side of the two seconds.
TEST(CloseRecipeTutorial, TheHandShowsAfterTwoRealSecondsWhileTheGameIsPaused) {
    CloseRecipeFixture f;
    EXPECT_TRUE(f.closePanel->Owner().ActiveSelf());
    f.RunSeconds(0.1f);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    f.RunSeconds(1.8f);
    EXPECT_FALSE(f.closePanel->HandShown());
    f.RunSeconds(0.2f);
    EXPECT_TRUE(f.closePanel->HandShown());
    f.Close();
    EXPECT_FALSE(f.closePanel->Owner().ActiveSelf());
    EXPECT_FALSE(f.closeHand->ActiveSelf());
    EXPECT_TRUE(f.Completed(TutorialType::CloseRecipe));
}

// Both ways out are taken 1 s into the wait of 2 s, and the run then goes on to 3 s, past the
// moment at which the hand would have come.
TEST(CloseRecipeTutorial, TheHandNeverShowsWhenTheBookClosedSoonerOrTheTutorialWentAway) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "tutorial destroyed" : "book closed");
        CloseRecipeFixture f;
        f.RunSeconds(1.0f);
        if (destroyed)
            f.tutorial->Owner().Destroy();
        else
            f.Close();
        f.RunSeconds(2.0f);
        EXPECT_FALSE(f.closeHand->ActiveSelf());
    }
}

// Three guided steps in a row; the middle one has nothing to show.
struct RollOverFixture : TutorialFixture {
    // The tutorial guides steps 1 to 3; steps 0 and 4 stay outside it, and step 4 later shows that
    // the level is free.
    game::Tutorials::SwipesRollOverTutorial* tutorial = nullptr;
    // Both lists are indexed by step id minus one: marks[0] and lifted[0] belong to step 1.
    std::vector<engine::Object*> marks;
    std::vector<engine::SpriteRenderer*> lifted;

    RollOverFixture() {
        tutorial = &AddTutorial<game::Tutorials::SwipesRollOverTutorial>();
        for (int id = 1; id <= 3; ++id) {
            game::Tutorials::TutorialStepData entry;
            entry.StepItem = engine::HandleOf<StepItem>(steps[static_cast<size_t>(id)]);
            auto& renderer = steps[static_cast<size_t>(id)]->Owner().AddComponent<engine::SpriteRenderer>();
            lifted.push_back(&renderer);
            entry.ToHighlight = {engine::HandleOf(renderer)};
            auto& mark = root->CreateChild("Mark" + std::to_string(id));
            // Hidden from the start, so a mark found active later was switched on by the tutorial.
            mark.SetActive(false);
            marks.push_back(&mark);
            // Step 2 still gets a mark and a renderer to highlight, which keeps the indices
            // aligned, but its ToShow stays empty. That makes it the entry with nothing to show.
            if (id != 2) entry.ToShow = {engine::HandleOf(&mark)};
            tutorial->_tutorialSteps.push_back(entry);
        }
    }
};

// Walks through the three entries and checks at each change that the old mark and highlight are
// gone, while the overlay stays up without a break until step 3 is finished.
TEST(RollOverTutorial, KeepsTheOverlayThroughEveryGuidedStepAndHidesItAfterTheLast) {
    RollOverFixture f;
    f.StartAt(1);
    ASSERT_TRUE(f.OverlayShown());
    EXPECT_TRUE(f.marks[0]->ActiveSelf());
    EXPECT_EQ(f.lifted[0]->GetSortingLayer(), engine::SortingLayer::Highlight);
    TutorialFixture::Press(*f.steps[2]);
    EXPECT_EQ(f.steps[2]->downs, 0) << "only the current entry's item";
    // The step is announced again (a stage change, a dependency group): it still counts once.
    f.controller->StepIndexChanged.Invoke();
    // Finishing step 1 ends the first entry and brings up the second in the same call, so
    // everything below is checked without running a frame.
    f.steps[1]->Finish();
    EXPECT_TRUE(f.OverlayShown());
    EXPECT_FALSE(f.marks[0]->ActiveSelf());
    EXPECT_EQ(f.lifted[0]->GetSortingLayer(), engine::SortingLayer::Default);
    // An entry with nothing to show lifts nothing, yet its item takes input through the overlay.
    EXPECT_EQ(f.lifted[1]->GetSortingLayer(), engine::SortingLayer::Default);
    // The same press was refused while step 1 was current; now that its own entry is up it gets
    // through.
    TutorialFixture::Press(*f.steps[2]);
    EXPECT_EQ(f.steps[2]->downs, 1);
    f.controller->StepIndexChanged.Invoke();
    f.steps[2]->Finish();
    EXPECT_TRUE(f.OverlayShown());
    EXPECT_TRUE(f.marks[2]->ActiveSelf());
    // Steps 1 and 2 are done. The two extra announcements above must not have been counted, or the
    // tutorial would complete before step 3 is played.
    EXPECT_EQ(f.tutorial->CompletedSteps(), 2);
    EXPECT_FALSE(f.Completed(TutorialType::SwipesRollOver));
    f.steps[3]->Finish();
    EXPECT_FALSE(f.OverlayShown());
    EXPECT_FALSE(f.tutorial->Owner().ActiveSelf());
    EXPECT_FALSE(f.marks[2]->ActiveSelf());
    EXPECT_TRUE(f.Completed(TutorialType::SwipesRollOver));
    TutorialFixture::Press(*f.steps[4]);
    EXPECT_EQ(f.steps[4]->downs, 1) << "the level is free again";
}

// Each call makes a new sprite, so comparing pointers is enough to tell an outlined look from a
// normal one. The content of the texture plays no part.
std::shared_ptr<engine::Sprite> Sprite() {
    auto texture = std::make_shared<engine::Texture>(4, 4);
    return std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 4, 4});
}

// Every step of the level has its ingredient, outlined and normal look, and mark.
struct DragFixture : TutorialFixture {
    game::Tutorials::DragTutorial* tutorial = nullptr;
    // These two lists and the four filled in the tutorial run in parallel: index i stands for step
    // i in each.
    std::vector<engine::SpriteRenderer*> ingredients, marks;

    DragFixture() {
        tutorial = &AddTutorial<game::Tutorials::DragTutorial>();
        tutorial->controller = engine::HandleOf(*controller);
        for (size_t i = 0; i < steps.size(); ++i) {
            ingredients.push_back(&steps[i]->Owner().AddComponent<engine::SpriteRenderer>());
            marks.push_back(
                &root->CreateChild("Mark" + std::to_string(i)).AddComponent<engine::SpriteRenderer>());
            // Only the first mark is on and, below, only the first ingredient has a sprite. The
            // level thus looks as if step 0 were current, and the tutorial has to correct that
            // when it starts elsewhere.
            marks.back()->SetEnabled(i == 0);
            tutorial->IngredientSprites.push_back(engine::HandleOf(*ingredients.back()));
            tutorial->TutorialElements.push_back(engine::HandleOf(*marks.back()));
            tutorial->outlineSprites.emplace_back(Sprite());
            tutorial->defaultSprites.emplace_back(Sprite());
        }
        ingredients[0]->SetSprite(tutorial->outlineSprites[0].Shared());
    }
};

// Starting at step 2 makes the tutorial catch up on two finished steps: ingredients 0 and 1 must
// have their normal look and ingredient 2 the outline, with only the mark of step 2 on.
TEST(DragTutorial, MovesTheOutlineAndMarkWithTheStepsAndCompletesWithTheLast) {
    DragFixture f;
    f.StartAt(2);
    EXPECT_EQ(f.ingredients[0]->GetSprite(), f.tutorial->defaultSprites[0].Shared());
    EXPECT_EQ(f.ingredients[1]->GetSprite(), f.tutorial->defaultSprites[1].Shared());
    EXPECT_EQ(f.ingredients[2]->GetSprite(), f.tutorial->outlineSprites[2].Shared());
    EXPECT_EQ(f.marks[2]->Enabled(), true);
    EXPECT_FALSE(f.marks[0]->Enabled() || f.marks[1]->Enabled());
    EXPECT_FALSE(f.Completed(TutorialType::Drag));
    // Finishes step 2 and all that follow; the completion is due only with the last, which also
    // switches off its mark.
    for (size_t i = 2; i < f.steps.size(); ++i)
        f.steps[i]->Finish();
    EXPECT_TRUE(f.Completed(TutorialType::Drag));
    EXPECT_FALSE(f.marks.back()->Enabled());
}

// The scene starts with step 0 outlined and marked, so even a tutorial that has nothing left to
// teach must clear that look once.
TEST(DragTutorial, ALevelPlayedBeforeRestoresStepZerosLookAndHidesItsMark) {
    DragFixture f;
    f.Complete(TutorialType::Drag);
    f.StartAt(1);
    EXPECT_EQ(f.ingredients[0]->GetSprite(), f.tutorial->defaultSprites[0].Shared());
    EXPECT_FALSE(f.marks[0]->Enabled());
    // The fixture gives this ingredient no sprite, so null means that the tutorial never touched
    // it, although its step is current.
    EXPECT_EQ(f.ingredients[1]->GetSprite(), nullptr) << "nothing follows the steps";
    EXPECT_FALSE(f.marks[1]->Enabled());
}

TEST(BakeTutorial, ShowsWhenTheOvenStartsAndGoesAtTheFirstHeldFrame) {
    TutorialFixture f;
    auto& ovenObject = f.root->CreateChild("Oven");
    // Inactive at first, so that switching the object on can serve as the start of the oven.
    // Reaching step 1 alone must not show the tutorial.
    ovenObject.SetActive(false);
    auto& oven = ovenObject.AddComponent<game::Oven::Oven>();
    oven.stepId = 1;
    auto& tutorial = f.AddTutorial<game::Tutorials::BakeTutorial>();
    tutorial._oven = engine::HandleOf(oven);
    f.StartAt(1);
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    ovenObject.SetActive(true);
    EXPECT_TRUE(tutorial.Owner().ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked()) << "the hold button stays free";
    f.world.RunFrames(1);
    // Stands for one frame of holding the button; the first progress is enough to end the
    // tutorial.
    oven.AddProgress();
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    EXPECT_TRUE(f.Completed(TutorialType::Bake));
}

// The hand is drawn in real time; a quick switch off and on must not leave two loops stepping it.
TEST(TutorialHandAnimation, StepsItsFramesAtItsOwnPaceInRealTimeAfterAQuickDisableAndEnable) {
    TutorialFixture f;
    auto& hand = f.root->CreateChild("Hand");
    auto& animation = hand.AddComponent<game::Tutorials::TutorialHandAnimation>();
    // The order of the list is the order of the animation; with two frames each change is a switch
    // from one to the other.
    std::vector<engine::Object*> frames{&hand.CreateChild("Up"), &hand.CreateChild("Press")};
    for (auto* frame : frames)
        animation._frames.push_back(engine::HandleOf(frame));
    animation._duration = 1.0f;  // half a second a frame
    f.StartAt(0);
    // With game time stopped, any change of frame seen below must come from real time.
    f.world.GetTime().SetTimeScale(0.0f);
    // Stops halfway through a frame of half a second, so a loop left over from before the switch
    // would step at other moments than the new one.
    f.RunSeconds(0.25f);
    // No frame runs between the two calls, so the old loop gets no chance to notice the switch on
    // its own.
    animation.SetEnabled(false);
    animation.SetEnabled(true);
    int changes = 0;
    bool up = frames[0]->ActiveSelf();
    // 180 frames are three seconds at 60 a second. At half a second a picture that makes six
    // changes, and the bounds of 5 and 7 allow for one falling on either edge.
    for (int frame = 0; frame < 180; ++frame) {
        f.world.RunFrames(1);
        EXPECT_NE(frames[0]->ActiveSelf(), frames[1]->ActiveSelf()) << "one frame at a time";
        if (frames[0]->ActiveSelf() != up) ++changes;
        up = frames[0]->ActiveSelf();
    }
    EXPECT_GE(changes, 5);
    EXPECT_LE(changes, 7) << "three seconds at two frames a second";
}

// Marking twice starts two saves, but the record is keyed by kind and so keeps a single entry.
TEST(BaseTutorial, TheCompletionIsInTheRecordBeforeItsSaveStarts) {
    TutorialFixture f;
    auto& tutorial = f.AddTutorial<game::Tutorials::SwipesRollOverTutorial>();
    f.StartAt(0);
    EXPECT_FALSE(tutorial.IsCompleted());
    tutorial.MarkCompleted();
    tutorial.MarkCompleted();
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_TRUE(f.Completed(TutorialType::SwipesRollOver));
    EXPECT_EQ(f.saves->Count("TutorialData"), 2u);
    EXPECT_EQ(f.holder->TutorialData->TutorialsCompleted->size(), 1u);
}

struct WhatGoesCase {
    const char* name;
    bool wholeLevel;  // else only the tutorial's object
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const WhatGoesCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialSaveOnItsWay : public ::testing::TestWithParam<WhatGoesCase> {};

// The completion's save is the project's: a level that ends (or a tutorial that goes) while the write
// is still on its way does not cut it off, or the tutorial would show again at the next start.
TEST_P(TutorialSaveOnItsWay, FinishesAfterTheTutorialIsGone) {
    TutorialFixture f;
    auto& tutorial = f.AddTutorial<game::Tutorials::SwipesRollOverTutorial>();
    f.StartAt(0);
    // Set before the completion, so that the write is started but can't finish until the test lets
    // it.
    f.saves->holdAsyncWrites = true;
    tutorial.MarkCompleted();
    ASSERT_EQ(f.saves->Count("TutorialData"), 1u);
    // Either the whole scene is replaced, and the tutorial goes with it, or just its own object is
    // destroyed. In both cases nothing of the tutorial is left to carry the write on.
    if (GetParam().wholeLevel)
        f.world.ReplaceScene(f.world.NewScene("NextLevel"));
    else
        tutorial.Owner().Destroy();
    // Gives the removal time to take effect while the write is still held, so the 0 below shows
    // that it is really pending.
    f.world.RunFrames(2);
    EXPECT_EQ(f.saves->asyncWritesFinished, 0u);

    // With the hold released, the one write started above must finish, though its tutorial no
    // longer exists.
    f.saves->holdAsyncWrites = false;
    f.world.RunFrames(2);
    EXPECT_EQ(f.saves->asyncWritesFinished, 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialSaveOnItsWay,
                         ::testing::Values(WhatGoesCase{"TheLevelEnds", true},
                                           WhatGoesCase{"TheTutorialGoes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tutorialtest
