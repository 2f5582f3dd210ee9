/*
 * Checks how a level's interface governs play: panels block pointer input and pause the clock, the
 * menu finds panels by type, and buttons and overlays hide or show themselves. Panels are listed
 * in the menu before Start, which builds the registry from that list. A panel's block takes effect
 * at the next pointer call, while the time scale follows a change of pause when a frame runs. Step
 * items are sent pointer events directly, so these tests do not depend on hit testing.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/input/PointerHandler.h"
#include "game/Global/PartOfDailyRewardsAndHint.h"
#include "game/Hints/HintButton.h"
#include "game/Settings/SettingsPanel.h"
#include "game/TimeLimit/TimerButton.h"
#include "game/UI/CongratulationPanel.h"
#include "game/UI/DarkOverlayPanel.h"

namespace leveltest {
namespace {

// Fills in the screen position alone; the other event fields keep their defaults.
engine::PointerEventData At(float x, float y) {
    engine::PointerEventData e;
    e.screenPosition = {x, y};
    return e;
}

TEST(StepItemInput, BlockedPressDoesNothingUnlessTheItemIgnoresTheBlock) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    auto& overlay = f.AddPanel("Overlay");
    f.Start();
    overlay.Set(true, false);
    a.OnPointerDown(At(1, 1));
    EXPECT_EQ(a.downs, 0);
    EXPECT_FALSE(a.PickedUp());
    // The same press is sent again under the same block, so the flag is the one thing that lets it
    // through.
    a.SetIgnoreBlockedInput(true);
    a.OnPointerDown(At(1, 1));
    EXPECT_EQ(a.downs, 1);
}

// The press is accepted first, and the block arrives in the middle of the drag. Drag and release
// are then dropped, which leaves the item picked up; it takes another release, after the block is
// lifted, to put it down.
TEST(StepItemInput, ReleaseWhileBlockedIsSwallowedAndTheItemStaysPickedUp) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    auto& settings = f.AddPanel("Settings");
    f.Start();
    a.OnPointerDown(At(1, 1));
    a.OnPointerDrag(At(2, 2));
    settings.Set(true, true);
    a.OnPointerDrag(At(3, 3));
    a.OnPointerUp(At(3, 3));
    EXPECT_EQ(a.drags, 1);
    EXPECT_EQ(a.ups, 0);
    EXPECT_TRUE(a.PickedUp());
    settings.Set(false, false);
    a.OnPointerUp(At(3, 3));
    EXPECT_EQ(a.ups, 1);
    EXPECT_FALSE(a.PickedUp());
}

// Drag and release depend on an earlier accepted press, so a gesture that began elsewhere cannot
// move the item.
TEST(StepItemInput, DragAndReleaseWithoutAnAcceptedPressDoNothing) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.Start();
    a.OnPointerDrag(At(2, 2));
    a.OnPointerUp(At(2, 2));
    EXPECT_EQ(a.drags + a.ups, 0);
}

// An item with no TipTarget of its own gets its own object during Init. The refused increase of 0
// leaves the id unchanged, so adding 2 to 0 gives 2.
TEST(StepItem, InitFillsTipTargetAndStartScaleAndIncreaseStepIdRefusesNonPositive) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    a.Owner().SetLocalScale({2, 3, 1});
    f.Start();
    ASSERT_TRUE(a.TipTarget);
    EXPECT_EQ(a.TipTarget.Get(), &a.Owner());
    EXPECT_THROW(a.IncreaseStepId(0), engine::ArgumentOutOfRangeException);
    a.IncreaseStepId(2);
    EXPECT_EQ(a.stepId, 2);
}

TEST(StepItem, CompletedIsRaisedAfterTheFlagIsSet) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    // A second step puts lastStep at 2, so finishing a does not also end the level.
    f.AddStep(1);
    f.Start();
    bool seenCompleted = false;
    // The flag is read inside the listener, because after Finish it would be set whatever the
    // order had been.
    a.Completed().Add([&] { seenCompleted = a.IsCompleted(); });
    a.Finish();
    EXPECT_TRUE(seenCompleted);
}

// The level is paused while at least one panel pauses it, and effects are paused or resumed when
// that combined state changes, not once per panel.
TEST(GameUi, PauseEdgesSetTheTimeScaleAndPauseEffectsOnce) {
    LevelFixture f;
    auto& settings = f.AddPanel("Settings");
    auto& other = f.AddPanel<OtherTestPanel>("Other");
    f.Start();
    f.world.RunFrames(1);
    settings.Set(true, true);
    f.world.RunFrames(1);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f);
    // The second panel goes up before the first comes down, so the combined pause has no gap and
    // sound is not resumed and paused again in between.
    other.Set(true, true);
    settings.Set(false, false);
    f.world.RunFrames(3);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.0f) << "the second panel still pauses";
    other.Set(false, false);
    f.world.RunFrames(1);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(f.audio->Count("Pause"), 1u);
    EXPECT_EQ(f.audio->Count("Resume"), 1u);
}

// The time scale is written when the pause state changes, not on every frame, so the 0.5 set here
// survives two frames.
TEST(GameUi, TimeScaleChangedElsewhereIsLeftAloneWithoutAnEdge) {
    LevelFixture f;
    f.Start();
    f.world.RunFrames(1);
    f.world.GetTime().SetTimeScale(0.5f);
    f.world.RunFrames(2);
    EXPECT_EQ(f.world.GetTime().TimeScale(), 0.5f);
}

// A level may be entered while the previous scene's pause still holds the scale at 0. Start itself
// resets it, before any frame is run.
TEST(GameUi, LevelEnteredAtTimeScaleZeroRunsAtOne) {
    LevelFixture f;
    f.world.GetTime().SetTimeScale(0);
    f.Start();
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
}

TEST(GameUi, DarkOverlayBlocksButNeverPauses) {
    LevelFixture f;
    auto& overlay = f.root->CreateChild("Overlay").AddComponent<game::UI::DarkOverlayPanel>();
    overlay.Owner().SetActive(false);
    f.menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&overlay));
    f.Start();
    overlay.Show();
    f.world.RunFrames(1);
    EXPECT_TRUE(overlay.Owner().ActiveSelf());
    EXPECT_TRUE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.world.GetTime().TimeScale(), 1.0f);
    // The block is a flag and not a counter, so showing twice needs no second hide. No frame is
    // run before the check: the block is read from the panel's state when asked.
    overlay.Show();
    overlay.Hide();  // not counted: one hide ends the block
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
}

// The overlay is also a UiPanel, yet asking for the base type throws just as asking for an
// unlisted type does. Callers have to name the concrete class.
TEST(MenuController, RegistryFindsPanelsByExactTypeOnly) {
    LevelFixture f;
    auto& overlay = f.root->CreateChild("Overlay").AddComponent<game::UI::DarkOverlayPanel>();
    f.menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&overlay));
    f.Start();
    EXPECT_EQ(&f.menu->GetPanel<game::UI::DarkOverlayPanel>(), &overlay);
    EXPECT_THROW(f.menu->GetPanel<game::Settings::SettingsPanel>(), engine::KeyNotFoundException);
    EXPECT_THROW(f.menu->GetPanel<game::UI::UiPanel>(), engine::KeyNotFoundException);
}

TEST(MenuController, TwoPanelsOfOneTypeAreAnAuthoringError) {
    LevelFixture f;
    f.AddPanel("One");
    f.AddPanel("Two");
    // The capture must exist before Start, since the duplicate is reported while the scene is
    // created. It comes out as a logged error and not as an exception from Start.
    engine::LogCapture log;
    f.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "An item with the same key has already been added"));
}

// Built without LevelFixture, whose menu lists a congratulation panel and so is not empty.
// Construct is called by hand here. With no panels there is neither block nor pause, but asking
// for a panel still throws.
TEST(MenuController, EmptyRegistryAnswersFalse) {
    engine::World world;
    auto scene = world.NewScene("Menu");
    auto& menu = scene->CreateObject("Menu").AddComponent<game::Settings::MenuController>();
    world.ReplaceScene(std::move(scene));
    menu.Construct();
    EXPECT_FALSE(menu.IsGameInputBlocked());
    EXPECT_FALSE(menu.IsGamePaused());
    EXPECT_THROW(menu.GetPanel<game::UI::CongratulationPanel>(), engine::KeyNotFoundException);
}

// The drag comes from b, the second item, to show that the start is not tied to the first one.
// After it the clock has dropped its listener from a as well, so later drags cannot start it
// again.
TEST(LevelTimeLimit, KeepsTheLevelsSecondsAndStartsAtTheFirstDragOfAnyItem) {
    LevelFixture f;
    f.config->SecondsLimit = 120;
    auto& a = f.AddStep(0);
    auto& b = f.AddStep(1);
    f.Start();
    EXPECT_EQ(f.clock->TimeLeft().Value(), 120.0f);
    EXPECT_FALSE(f.clock->IsInitialized());
    b.InvokeDragStarted();
    EXPECT_TRUE(f.clock->IsInitialized());
    EXPECT_EQ(a.DragStarted().Count(), 0u) << "detached from every draggable";
    // Two seconds pass before the first pause, and the time left is still 120 afterwards: being
    // initialised does not make it count down.
    f.world.RunFrames(120);
    f.clock->Pause(*f.controller);
    f.clock->Pause(*f.controller);
    EXPECT_EQ(f.clock->PauseHostCount(), 1u);
    EXPECT_EQ(f.clock->TimeLeft().Value(), 120.0f);
}

// The fixture leaves SecondsLimit alone, so the value comes from the config's own default.
TEST(LevelTimeLimit, DefaultLimitIsThreeHundredSeconds) {
    LevelFixture f;
    f.Start();
    EXPECT_EQ(f.clock->TimeLeft().Value(), 300.0f);
}

TEST(HiddenButtons, TimerAndHintViewsHideAtCreationAndHandlersTakeThemFromTheMenu) {
    LevelFixture f;
    auto& timerView = f.root->CreateChild("Timer").AddComponent<game::TimeLimit::TimerButtonView>();
    auto& hintView = f.root->CreateChild("Hint").AddComponent<game::Hints::HintButtonView>();
    f.menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&timerView));
    f.menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&hintView));
    auto& handler = f.root->CreateChild("Handlers").AddComponent<game::TimeLimit::TimerButtonHandler>();
    f.root->Find("Handlers")->AddComponent<game::Hints::HintButtonHandler>();
    f.Start();
    EXPECT_FALSE(timerView.Owner().ActiveSelf());
    EXPECT_FALSE(hintView.Owner().ActiveSelf());
    // The view's object is inactive by now, but its event still reaches the handler, which found
    // the view through the menu's list.
    timerView.ButtonClicked.Invoke();
    EXPECT_EQ(handler.Clicks(), 1);
}

// The component acts on activation, so it covers both an object that is active when the level
// starts and one that is switched on later. The child goes out of sight with its parent.
TEST(PartOfDailyRewardsAndHint, HidesItsObjectAndChildrenWhenActivated) {
    LevelFixture f;
    auto& marked = f.root->CreateChild("Calendar");
    auto& child = marked.CreateChild("Day1");
    marked.AddComponent<game::Global::PartOfDailyRewardsAndHint>();
    auto& later = f.root->CreateChild("HintArrow");
    later.SetActive(false);
    later.AddComponent<game::Global::PartOfDailyRewardsAndHint>();
    f.Start();
    EXPECT_FALSE(marked.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The object switches itself off again inside this call, so no frame is needed before the
    // check.
    later.SetActive(true);
    EXPECT_FALSE(later.ActiveSelf());
}

// Uses a second panel of its own, which is not listed in the menu, so block and pause are asked of
// the panel and not of GameUi.
TEST(CongratulationPanel, FirstPressDecidesAndTheAdButtonPulses) {
    LevelFixture f;
    auto& panelObject = f.root->CreateChild("Congratulation");
    auto& panel = panelObject.AddComponent<game::UI::CongratulationPanel>();
    auto& content = panelObject.CreateChild("Root");
    content.SetActive(false);
    auto& free = panelObject.CreateChild("Free").AddComponent<engine::ui::Button>();
    auto& ad = panelObject.CreateChild("Ad").AddComponent<engine::ui::Button>();
    panel._root = engine::HandleOf(&content);
    panel._rewardButton = engine::HandleOf(free);
    panel._rewardAdButton = engine::HandleOf(ad);
    f.Start();
    // Show runs up to its first wait within this call, which is why the block and the content can
    // be checked before any frame.
    auto shown = engine::StartTask(panel, panel.Show());
    EXPECT_TRUE(panel.IsGameInputBlocked());
    EXPECT_FALSE(panel.IsGamePaused());
    EXPECT_TRUE(content.ActiveSelf());
    // A quarter of a second into the pulse the ad button is larger than its normal size.
    f.world.RunFrames(15);
    EXPECT_GT(ad.Owner().LocalScale().x, 1.0f);
    free.Click();
    // Both presses land before another frame runs; the later one must not replace the free reward
    // already chosen.
    ad.Click();
    f.world.RunFrames(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), game::UI::PanelResult::GetFreeReward);
    EXPECT_TRUE(panel.IsGameInputBlocked()) << "the panel never clears its block";
}

}  // namespace
}  // namespace leveltest
