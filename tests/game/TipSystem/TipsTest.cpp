#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"
#include "game/TipSystem/Tips.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::DraggableItem;

// A sequential level of two steps with the tips watching: `right` is step 0, `later` step 1, `done` a
// step 0 item already completed, `unwatched` a step 0 item the tips do not know, `prop` a free prop.
struct TipsFixture : LevelFixture {
    game::TipSystem::Tips* tips = nullptr;
    TestStep& right = AddStep(0);
    TestStep& later = AddStep(1);
    TestStep& done = AddStep(0);
    TestStep& unwatched = AddStep(0);
    DraggableItem* prop = nullptr;
    // A menu panel, such as the settings, that pauses the game while it is open.
    TestPanel& settings = AddPanel("Settings");

    TipsFixture() {
        tips = &root->CreateChild("Tips").AddComponent<game::TipSystem::Tips>();
        for (TestStep* step : {&right, &later, &done})
            tips->_stepItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(step));
        prop = &root->CreateChild("Prop").AddComponent<DraggableItem>();
        tips->_draggableItems.push_back(engine::HandleOf(prop));
        // The lists are filled before Start, while `done` is completed only after it, so it is a
        // watched item of the current step that must still stay without a tip.
        Start();
        done.MarkAsCompleted();
        world.RunFrames(1);
    }

    // Ends the drag as well, so the item is not left held; holding the right item would stop the
    // idle count.
    static void Grab(game::NewScripts::StepItem& item) {
        item.InvokeDragStarted();
        item.InvokeDragEnded();
    }
    void GrabProp() { prop->DragStarted().Invoke(*prop); }
    std::vector<bool> Tipped() const {
        return {right.IsTipActive(), later.IsTipActive(), done.IsTipActive(), unwatched.IsTipActive()};
    }
    // Fractions of a frame are cut off. 4.8 seconds become 288 frames and 0.3 become 18, so the
    // two together end at 306, just past the five-second mark at 300.
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f)); }
    engine::Component& PauseSource(const char* name) {
        return root->CreateChild(name).AddComponent<engine::SpriteRenderer>();
    }
};

// The flags follow the order in Tipped: right, later, done, unwatched.
const std::vector<bool> kNone{false, false, false, false};
const std::vector<bool> kRightOnly{true, false, false, false};

TEST(Tips, FiveIdleSecondsTipOnlyTheItemsThatMayActNow) {
    TipsFixture f;
    f.RunSeconds(4.8f);
    EXPECT_EQ(f.Tipped(), kNone);
    f.RunSeconds(0.3f);
    EXPECT_EQ(f.Tipped(), kRightOnly);

    f.right.Finish();  // the next step switches them off and starts the count again
    EXPECT_EQ(f.Tipped(), kNone);
    f.RunSeconds(4.8f);
    EXPECT_EQ(f.Tipped(), kNone);
    f.RunSeconds(0.3f);
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{false, true, false, false}));
}

TEST(Tips, HoldingTheRightItemStopsTheIdleCount) {
    TipsFixture f;
    f.RunSeconds(3.0f);
    f.right.InvokeDragStarted();
    f.RunSeconds(10.0f);
    EXPECT_EQ(f.Tipped(), kNone);
    f.right.InvokeDragEnded();
    // Three seconds had passed before the grab. Had the count gone on from there, the tip would
    // show two seconds after the release, well inside these 4.8.
    f.RunSeconds(4.8f);
    EXPECT_EQ(f.Tipped(), kNone) << "the count started again from 0";
    f.RunSeconds(0.3f);
    EXPECT_EQ(f.Tipped(), kRightOnly);
}

TEST(Tips, TheThirdWrongGrabSwitchesTheTipsOn) {
    struct Case {
        const char* name;
        int wrongSteps, props;
    };
    for (Case c : {Case{"wrong steps", 3, 0}, Case{"props", 0, 3}, Case{"both", 2, 1}}) {
        SCOPED_TRACE(c.name);
        TipsFixture f;
        // Makes all the wrong grabs but the last, steps first and props after. For "both" the loop
        // grabs `later` twice and the prop grab below is the third.
        for (int i = 0; i < c.wrongSteps + c.props - 1; ++i)
            i < c.wrongSteps ? TipsFixture::Grab(f.later) : f.GrabProp();
        EXPECT_EQ(f.Tipped(), kNone);
        c.props > 0 ? f.GrabProp() : TipsFixture::Grab(f.later);
        EXPECT_EQ(f.Tipped(), kRightOnly);

        TipsFixture::Grab(f.right);  // a right grab switches them off and counts again from 0
        EXPECT_EQ(f.Tipped(), kNone);
        EXPECT_EQ(f.tips->WrongItemsTouched(), 0);
    }
}

TEST(Tips, AStepChangeKeepsTheWrongGrabCount) {
    TipsFixture f;
    f.GrabProp();
    f.GrabProp();
    f.right.Finish();
    EXPECT_EQ(f.Tipped(), kNone);
    f.GrabProp();
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{false, true, false, false}));
}

TEST(Tips, APauseSourceStopsTheIdleCountButNotTheWrongGrabs) {
    TipsFixture f;
    auto& recipeTutorial = f.PauseSource("RecipeTutorial");
    auto& otherSource = f.PauseSource("Other");
    f.tips->Pause(recipeTutorial);
    // The same source pauses twice but is released once below. The tip at the end of the test
    // shows that one Unpause is enough for it.
    f.tips->Pause(recipeTutorial);
    f.tips->Pause(otherSource);
    f.RunSeconds(20.0f);
    EXPECT_EQ(f.Tipped(), kNone);
    f.tips->Unpause(recipeTutorial);
    f.RunSeconds(20.0f);
    EXPECT_EQ(f.Tipped(), kNone) << "another source still holds the tips";

    for (int i = 0; i < 3; ++i)
        f.GrabProp();
    EXPECT_EQ(f.Tipped(), kRightOnly);

    f.right.Finish();
    f.tips->Unpause(otherSource);
    f.RunSeconds(5.1f);
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{false, true, false, false}));
}

// A level played by dependency groups: every item that may start now is right, whatever its step id.
// `first` and `other` have no dependencies, `after` waits for `first`, `done` is already completed.
struct DependencyTipsFixture : LevelFixture {
    game::TipSystem::Tips* tips = nullptr;
    TestStep& first = AddStep(0);
    TestStep& after = AddStep(1);
    TestStep& other = AddStep(5);
    TestStep& done = AddStep(2);

    DependencyTipsFixture() {
        config->UseDependenciesLogic = true;
        after._dependencies = {{false, -1, {engine::HandleOf<game::NewScripts::StepItem>(&first)}}};
        tips = &root->CreateChild("Tips").AddComponent<game::TipSystem::Tips>();
        for (TestStep* step : {&first, &after, &other, &done})
            tips->_stepItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(step));
        Start();
        done.MarkAsCompleted();
        world.RunFrames(1);
    }
    std::vector<bool> Tipped() const {
        return {first.IsTipActive(), after.IsTipActive(), other.IsTipActive(), done.IsTipActive()};
    }
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f)); }
};

TEST(Tips, InDependencyModeEveryItemThatMayStartIsTippedAndRight) {
    DependencyTipsFixture f;
    f.RunSeconds(5.1f);
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{true, false, true, false}))
        << "both free items, step ids 0 and 5";

    f.other.InvokeDragStarted();  // a right grab: the tips go and the counts start again
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{false, false, false, false}));
    f.other.InvokeDragEnded();
    for (int i = 0; i < 2; ++i)
        TipsFixture::Grab(f.after);  // waits for `first`: wrong
    EXPECT_EQ(f.tips->WrongItemsTouched(), 2);
    TipsFixture::Grab(f.other);
    EXPECT_EQ(f.tips->WrongItemsTouched(), 0) << "a free item with step id 5 is right";

    f.first.Finish();  // `after` may start now; the step counter says 1
    f.RunSeconds(5.1f);
    EXPECT_EQ(f.Tipped(), (std::vector<bool>{false, true, true, false}));
}

// The idle count is scaled game time: the player reading the settings or a recipe page (which pause
// the game) is not idling at the table.
TEST(Tips, TheIdleCountStandsStillWhileAPanelPausesTheGame) {
    TipsFixture f;
    f.RunSeconds(3.0f);
    f.settings.Set(true, true);
    f.RunSeconds(20.0f);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(f.Tipped(), kNone);
    f.settings.Set(false, false);
    f.RunSeconds(1.8f);
    EXPECT_EQ(f.Tipped(), kNone) << "4.8 s of play";
    f.RunSeconds(0.3f);
    EXPECT_EQ(f.Tipped(), kRightOnly) << "5.1 s of play";
}

TEST(Tips, ASourceDestroyedWhileHoldingThePauseLetsGo) {
    TipsFixture f;
    auto& tutorial = f.PauseSource("Tutorial");
    f.tips->Pause(tutorial);
    // Six seconds would be enough for a tip, so seeing none proves the pause held before its
    // source is destroyed.
    f.RunSeconds(6.0f);
    ASSERT_EQ(f.Tipped(), kNone);

    tutorial.Owner().Destroy();
    f.RunSeconds(5.1f);
    EXPECT_EQ(f.Tipped(), kRightOnly) << "a destroyed source still holds the tips";
}

}  // namespace
}  // namespace leveltest
