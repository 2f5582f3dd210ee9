/*
 * Drives drawing tools over painters and checks when paint appears, when the step completes and
 * when the tool counts as put down. The pointer moves the tool, the painter under its brush point
 * takes the paint while the tool is in hand, and a finished painter completes the tool and moves
 * the controller on. SauceFixture has a tool with one painter, ChoiceFixture a tool that settles
 * on one of three. The two kinds differ at completion: the first goes home at once, the second
 * stays in hand until the release.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "DrawFixture.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::DragToDraw;
using game::LevelActions::ActionTypes::DragToDrawOneOf;
using Strings = std::vector<std::string>;

// Several units from the painters used below, so a tool at rest or just picked up has its brush
// over none of them.
constexpr glm::vec3 kHome{-4.0f, -3.0f, 0.0f};

// Counts the drags an item begins and ends. The handlers hold this object's address, so it has to
// stay where it was built; a copy would not go on counting.
struct DragCounter {
    int started = 0, ended = 0;
    explicit DragCounter(game::NewScripts::StepItem& item) {
        item.DragStarted().Add([this](game::NewScripts::IDraggable&) { ++started; });
        item.DragEnded().Add([this](game::NewScripts::IDraggable&) { ++ended; });
    }
};

// Sauce over a square at (3, 0), drawn by a tool that rests at kHome; a brush of 80 px covers the
// whole square in one dab. The other step of the level comes after the tool's, or before it.
struct SauceFixture : DrawFixture {
    // Members are initialised in this order: the tool has to exist before drags can attach to it.
    game::Painting::Painter& sauce;
    DragToDraw& tool;
    DragCounter drags;

    // toolFirst decides who has step 0. With false the tool gets step 1 and is out of turn when
    // the level starts.
    explicit SauceFixture(int brushPixelSize, bool toolFirst = true)
        : sauce(AddPainter("Sauce", {3, 0, 0}, brushPixelSize)),
          tool(AddTool<DragToDraw>(toolFirst ? 0 : 1, kHome)),
          drags(tool) {
        tool._audioClipUp = DragFixture::Clip("up");
        tool._painter = engine::HandleOf(sauce);
        AddStep(toolFirst ? 1 : 0);
    }
};

TEST(DragToDraw, CompletingMidDragPutsTheToolDownAndTheLaterReleaseChangesNothing) {
    SauceFixture f(80);
    // Binds the names to the fixture's own objects by reference, so later changes are seen through
    // them.
    auto [sauce, tool, drags] = std::tie(f.sauce, f.tool, f.drags);
    f.Start();

    f.Press(kHome);
    EXPECT_EQ(DrawFixture::Order(tool), 999);
    EXPECT_EQ(DrawFixture::CapOrder(tool.Owner()), 1000);
    // One move is enough: the brush covers the square, the painter finishes and the tool completes
    // within this frame, with the button still down.
    f.MoveTo({3, 0, 0});

    EXPECT_TRUE(sauce.IsFinished());
    EXPECT_TRUE(tool.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_EQ(tool.Owner().Position(), kHome);
    EXPECT_EQ(DrawFixture::Order(tool), 5);
    EXPECT_EQ(DrawFixture::CapOrder(tool.Owner()), 6);
    EXPECT_EQ(drags.ended, 1);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "up"}));

    // The button is still held, but the tool has been put down: it must not follow the pointer
    // again, and the release must not end a second drag or repeat "up".
    f.MoveTo({1, 1, 0});
    f.Release();
    EXPECT_EQ(tool.Owner().Position(), kHome);
    EXPECT_EQ(drags.ended, 1);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "up"}));
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

// Unlike a drag-to-target item, this tool moves the level on by itself even when it is marked as
// part of a group.
TEST(DragToDraw, AdvancesTheStepEvenAsAGroupMember) {
    SauceFixture f(80);
    f.tool.MarkAsGroupItem();
    f.Start();

    f.Press(kHome);
    f.MoveTo({3, 0, 0});

    EXPECT_TRUE(f.tool.IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

TEST(DragToDraw, AReleaseStopsThePaintAndTheNextStrokeGoesOn) {
    SauceFixture f(20);
    auto [sauce, tool] = std::tie(f.sauce, f.tool);
    f.Start();

    f.Press(kHome);
    // The square spans 2.5 to 3.5, so this dab lies 30 px from its left edge and the later one at
    // 3.2 lies 70 px from it. The second therefore finds pixels that the first left unpainted.
    f.MoveTo({2.8f, 0, 0});
    f.Release();
    int painted = sauce.PaintedPixels();
    EXPECT_GT(painted, 0);
    EXPECT_EQ(tool.Owner().Position(), kHome);

    tool.Owner().SetPosition({3.2f, 0, 0});  // the brush over unpainted sauce, but not in hand
    f.world.RunFrames(3);
    EXPECT_EQ(sauce.PaintedPixels(), painted);

    tool.Owner().SetPosition(kHome);
    f.Press(kHome);
    f.MoveTo({3.2f, 0, 0});
    EXPECT_GT(sauce.PaintedPixels(), painted);
    EXPECT_FALSE(tool.IsCompleted());
}

TEST(DragToDraw, OutOfTurnTheToolMovesButPaintsNothing) {
    SauceFixture f(80, false);
    auto [sauce, tool, drags] = std::tie(f.sauce, f.tool, f.drags);
    f.Start();

    f.Press(kHome);
    f.MoveTo({3, 0, 0});
    // Read before the release, which sends the tool home.
    EXPECT_NEAR(tool.Owner().Position().x, 3.0f, 0.05f);
    f.Release();

    EXPECT_EQ(sauce.PaintedPixels(), 0);
    EXPECT_FALSE(tool.IsCompleted());
    EXPECT_EQ(tool.Owner().Position(), kHome);
    EXPECT_EQ(drags.started, 1);
    EXPECT_EQ(drags.ended, 1);
    EXPECT_EQ(f.audio->clipsPlayed, (Strings{"down", "up"}));
}

// Three toppings side by side; the tool paints with a brush of 20 px.
struct ChoiceFixture : DrawFixture {
    std::vector<game::Painting::Painter*> toppings;
    DragToDrawOneOf* tool = nullptr;
    int selected = 0;

    explicit ChoiceFixture(int stepId = 0) {
        // The sprites are one unit wide and their centres two apart, which leaves a gap of one
        // unit: a 20 px brush over one topping does not reach the next.
        for (int i = 0; i < 3; ++i)
            toppings.push_back(&AddPainter("Topping" + std::to_string(i), {-2.0f + 2.0f * i, 0, 0}, 20));
        tool = &AddTool<DragToDrawOneOf>(stepId, kHome);
        for (auto* topping : toppings)
            tool->_painters.push_back(engine::HandleOf<game::Painting::BasePainter>(topping));
        tool->PainterSelected.Add([this] { ++selected; });
    }
    glm::vec3 Over(int i) const { return toppings[i]->Owner().Position(); }
};

TEST(DragToDrawOneOf, TheFirstPaintedToppingIsChosenAndTheOthersStop) {
    ChoiceFixture f;
    f.AddStep(1);
    f.Start();

    f.Press(kHome);
    f.MoveTo(f.Over(1));
    f.MoveTo(f.Over(1) + glm::vec3(0.1f, 0, 0));  // this drag sees the paint of the frame before
    ASSERT_EQ(f.tool->SelectedPainter(), f.toppings[1]);
    EXPECT_EQ(f.selected, 1);

    // Passes over both other toppings with the tool still in hand, so the lack of paint comes from
    // the choice and not from a release.
    f.MoveTo(f.Over(0));
    f.MoveTo(f.Over(2));
    EXPECT_EQ(f.toppings[0]->PaintedPixels(), 0);
    EXPECT_EQ(f.toppings[2]->PaintedPixels(), 0);
    EXPECT_EQ(f.selected, 1);

    // The choice holds across presses: the next stroke paints only the chosen topping.
    f.Release();
    f.Press(kHome);
    // Two moves again, because a wrong choice would show one frame after the paint.
    f.MoveTo(f.Over(0));
    f.MoveTo(f.Over(0) + glm::vec3(0.1f, 0, 0));
    EXPECT_EQ(f.toppings[0]->PaintedPixels(), 0);
    EXPECT_EQ(f.selected, 1);
}

TEST(DragToDrawOneOf, TwoToppingsPaintedInOneFrameGoToTheFirstListed) {
    ChoiceFixture f;
    f.AddStep(1);
    f.Start();
    f.Press(kHome);
    // Painted by hand in reverse order and with no frame in between, so the selection finds both
    // at once. The first in the tool's list wins, not the first painted.
    f.toppings[2]->Paint(50, 50);
    f.toppings[0]->Paint(50, 50);
    f.tool->TrySelectPainter();
    EXPECT_EQ(f.tool->SelectedPainter(), f.toppings[0]);
    EXPECT_EQ(f.selected, 1);
}

TEST(DragToDrawOneOf, AReleaseBeforeAnyPaintStopsAllAndTheNextPressEnablesAllAgain) {
    ChoiceFixture f;
    f.AddStep(1);
    DragCounter drags(*f.tool);
    f.Start();

    f.Press(kHome);
    f.Release();
    EXPECT_EQ(drags.ended, 1);
    EXPECT_EQ(f.tool->SelectedPainter(), nullptr);
    f.tool->Owner().SetPosition(f.Over(0));  // not in hand: nothing paints
    f.world.RunFrames(2);
    EXPECT_EQ(f.toppings[0]->PaintedPixels(), 0);

    f.tool->Owner().SetPosition(kHome);
    f.Press(kHome);
    // A topping not touched so far in the test: the empty stroke must not have fixed any choice.
    f.MoveTo(f.Over(2));
    f.MoveTo(f.Over(2) + glm::vec3(0.1f, 0, 0));
    EXPECT_EQ(f.tool->SelectedPainter(), f.toppings[2]);
}

TEST(DragToDrawOneOf, CompletesOnItsTurnAndKeepsTheToolInHand) {
    ChoiceFixture f;
    f.AddStep(1);
    DragCounter drags(*f.tool);
    f.Start();

    f.Press(kHome);
    f.MoveTo(f.Over(1));
    f.MoveTo(f.Over(1) + glm::vec3(0.1f, 0, 0));
    // Finishes the painter directly. The tool completes and the step advances inside this call,
    // but no drag ends until the release below.
    f.toppings[1]->Finish();

    EXPECT_TRUE(f.tool->IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    EXPECT_NEAR(f.tool->Owner().Position().x, f.Over(1).x + 0.1f, 0.05f);
    EXPECT_EQ(drags.ended, 0);
    f.Release();
    EXPECT_EQ(f.tool->Owner().Position(), kHome);
    EXPECT_EQ(drags.ended, 1);
}

TEST(DragToDrawOneOf, APainterFinishedOutOfTurnLeavesTheStepOpen) {
    // The tool has step 1, between a step 0 and a step 2, so the level starts out of its turn.
    ChoiceFixture f(1);
    auto& first = f.AddStep(0);
    f.AddStep(2);
    f.Start();

    f.toppings[0]->Finish();
    EXPECT_FALSE(f.tool->IsCompleted());

    first.Finish();  // now it is the tool's turn
    // Another painter is needed, as the first is already finished; finishing this one in turn
    // moves the level from step 1 to 2.
    f.toppings[1]->Finish();
    EXPECT_TRUE(f.tool->IsCompleted());
    EXPECT_EQ(f.controller->CurrentStepIndex, 2);
}

TEST(DragToDrawOneOf, SwitchedOffWhileHeldStopsThePaintAndGoesHome) {
    ChoiceFixture f;
    f.AddStep(1);
    DragCounter drags(*f.tool);
    f.Start();

    f.Press(kHome);
    f.MoveTo(f.Over(1));
    // Takes effect within the call: the tool is home and its drag ended before another frame runs.
    f.tool->Owner().SetActive(false);

    EXPECT_EQ(f.tool->Owner().Position(), kHome);
    EXPECT_EQ(drags.ended, 1);
    int painted = f.toppings[1]->PaintedPixels();
    f.tool->Owner().SetPosition(f.Over(1) + glm::vec3(0.2f, 0, 0));
    f.world.RunFrames(2);
    EXPECT_EQ(f.toppings[1]->PaintedPixels(), painted);

    // Already put down, the tool ends no second drag when the finger lifts.
    f.Release();
    EXPECT_EQ(drags.started, 1);
    EXPECT_EQ(drags.ended, 1);
}

// The stage ends with the tool lying at home: nobody held it, so no drag ends.
TEST(DragToDrawOneOf, SwitchedOffAtRestEndsNoDrag) {
    ChoiceFixture f;
    f.AddStep(1);
    DragCounter drags(*f.tool);
    f.Start();
    f.Press(kHome);
    f.MoveTo(f.Over(1));
    f.Release();
    // The release has already ended the one drag, so the count of 1 after switching off means that
    // nothing was added.
    ASSERT_EQ(drags.ended, 1);

    f.tool->Owner().SetActive(false);
    EXPECT_EQ(drags.ended, 1);
    EXPECT_EQ(f.tool->Owner().Position(), kHome);
}

}  // namespace
}  // namespace leveltest
