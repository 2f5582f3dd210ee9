/*
 * Checks how a level moves through its steps, ends, changes stages, tracks time and pauses its
 * clock, by playing small levels built in code. Each test builds its own LevelFixture, adds steps
 * or stages, usually calls Start, and then finishes steps by hand, which marks the item completed
 * and tells the controller. Steps, groups and stages are added before Start, because Start hands
 * the scene over to the world. Time passes only through RunFrames, so delays are counted in frames
 * of 1/60 s. Results are read from the controller and clock, and from the fixture's recording
 * doubles for saves, scene loads and analytics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelActions/ActionTypes/WaitContinuousAction.h"
#include "game/NewScripts/MultipleManager.h"

namespace leveltest {
namespace {

using game::NewScripts::StepItemGroup;

TEST(LevelController, SequentialLevelEndsWhenTheCounterReachesOnePastTheHighestStep) {
    LevelFixture f;
    std::vector<TestStep*> steps;
    for (int id = 0; id < 8; ++id)
        steps.push_back(&f.AddStep(id));
    f.Start();
    // Ids 0 to 7 give 8: the value the counter holds once step 7 is finished, not the id of a
    // step.
    EXPECT_EQ(f.controller->lastStep, 8);
    // Seven finishes bring the counter to 7, one short of the last step, so the level must still
    // be running.
    for (int i = 0; i < 7; ++i)
        steps[i]->Finish();
    f.world.RunFrames(1);
    EXPECT_FALSE(f.controller->LevelEnded());
    EXPECT_TRUE(f.loader->loads.empty());
    steps[7]->Finish();
    f.world.RunFrames(1);
    EXPECT_TRUE(f.controller->LevelEnded());
    // The index moves on and is saved as soon as the level ends, before the reward is taken; the
    // scene load follows only after the reward.
    EXPECT_EQ(f.holder->ProgressData->Level, 1);
    EXPECT_EQ(f.saves->Count("ProgressData"), 1u);
    EXPECT_TRUE(f.loader->loads.empty()) << "the end-of-level sequence comes first";
    f.TakeTheFreeReward();
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelB"});
    EXPECT_EQ(f.DesignEventNames(), (std::vector<std::string>{"TimeTracked"}));
}

TEST(LevelController, CustomLastStepEndsBeforeTheHighestStepId) {
    LevelFixture f;
    std::vector<TestStep*> steps;
    for (int id = 0; id < 8; ++id)
        steps.push_back(&f.AddStep(id));
    // With this flag set, Start keeps the authored 5 instead of working out 8 from the ids. Four
    // finishes leave the counter at 4; the fifth reaches 5 and ends the level with steps 5 to 7
    // untouched.
    f.controller->customLastStep = true;
    f.controller->lastStep = 5;
    f.Start();
    for (int i = 0; i < 4; ++i)
        steps[i]->Finish();
    EXPECT_FALSE(f.controller->LevelEnded());
    steps[4]->Finish();
    EXPECT_TRUE(f.controller->LevelEnded());
}

// With no items there is no highest id to derive from, so the authored value stays even though
// customLastStep is not set.
TEST(LevelController, EmptyItemListKeepsTheAuthoredLastStep) {
    LevelFixture f;
    f.controller->lastStep = 3;
    f.Start();
    EXPECT_EQ(f.controller->lastStep, 3);
}

// The end is tied to the counter landing on the last step, not to being at or beyond it. Ids 0 and
// 1 give a last step of 2; the counter is put at 5, moves to 6 and passes no end.
TEST(LevelController, CounterJumpingPastTheLastStepNeverEndsTheLevel) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.AddStep(1);
    f.Start();
    f.controller->CurrentStepIndex = 5;  // a direct write, as a move-target step may do
    a.Finish();
    EXPECT_EQ(f.controller->CurrentStepIndex, 6);
    EXPECT_FALSE(f.controller->LevelEnded());
}

TEST(LevelController, StepZeroIsAnnouncedDuringCreationAfterItemsAreInitialised) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    int announcements = 0;
    // Starting at -1 tells "the listener never ran" apart from "it ran before Init", which would
    // leave 0.
    int initsSeen = -1;
    // The listener has to be added before Start, as the announcement of step 0 happens inside it.
    f.controller->StepIndexChanged.Add([&] {
        ++announcements;
        initsSeen = a.inits;
    });
    f.Start();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(initsSeen, 1);
    EXPECT_TRUE(f.controller->IsCurrentStep(a));
}

TEST(LevelController, ListenerCompletingAFurtherStepAdvancesInsideTheSameCall) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    auto& b = f.AddStep(1);
    auto& c = f.AddStep(2);
    f.Start();
    f.controller->StepIndexChanged.Add([&] {
        // The guard matters because finishing b raises the same event again, nested in this call.
        // The outer call sees 1 and finishes b; the inner one sees 2 and does nothing, so
        // a.Finish() returns with the counter already at 2.
        if (f.controller->CurrentStepIndex == 1) b.Finish();
    });
    a.Finish();
    EXPECT_EQ(f.controller->CurrentStepIndex, 2);
    EXPECT_TRUE(f.controller->IsCurrentStep(c));
    EXPECT_FALSE(f.controller->LevelEnded());
    c.Finish();
    EXPECT_TRUE(f.controller->LevelEnded());
}

TEST(LevelController, LevelEndsOnceEvenWhenAnotherStepCompletesAfterTheEnd) {
    LevelFixture f;
    f.config->UseDependenciesLogic = true;
    auto& a = f.AddStep(0);
    auto& b = f.AddStep(1);
    f.controller->_finishItems.push_back(
        StepItemGroup{false, -1, {engine::HandleOf<game::NewScripts::StepItem>(&a)}});
    f.Start();
    a.Finish();
    b.Finish();  // the finish group is still complete: a second end would save and pay again
    f.TakeTheFreeReward();
    // Two more seconds give a second load or payment time to show up before the counts are read.
    f.world.RunFrames(120);
    EXPECT_EQ(f.holder->ProgressData->Level, 1);
    EXPECT_EQ(f.saves->Count("ProgressData"), 1u);
    EXPECT_EQ(f.loader->loads.size(), 1u);
    EXPECT_EQ(f.wallet->Get(game::WalletService::ResourceType::Coin), 20);
}

TEST(LevelController, AfterTheLastLevelTheSavedIndexWrapsToZero) {
    LevelFixture f;
    // The fixture lists three levels, so 2 is the last index; the next one wraps to 0, which is
    // LevelA.
    f.holder->ProgressData->Level = 2;
    auto& a = f.AddStep(0);
    f.Start();
    a.Finish();
    EXPECT_EQ(f.holder->ProgressData->Level, 0);
    f.TakeTheFreeReward();
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelA"});
}

struct DependencyCase {
    const char* name;
    int finishGroups;      // -1: none; otherwise how many groups, the first holding step a
    bool firstGroupEmpty;  // the first finish group has no members
    bool endsAfterA;
};

class DependencyModeEnd : public ::testing::TestWithParam<DependencyCase> {};

// Only a is finished, so a group waiting for b stays incomplete, and the level can end only
// through an empty group or the one that holds a.
TEST_P(DependencyModeEnd, EndsWhenAFinishGroupIsComplete) {
    const auto& param = GetParam();
    LevelFixture f;
    f.config->UseDependenciesLogic = true;
    auto& a = f.AddStep(0);
    auto& b = f.AddStep(1);
    using game::NewScripts::StepItem;
    // The first group holds b, or nothing when firstGroupEmpty is set; the second, present from a
    // count of 2, holds a.
    if (param.finishGroups >= 1) {
        StepItemGroup first;
        if (!param.firstGroupEmpty) first.Items.push_back(engine::HandleOf<StepItem>(&b));
        f.controller->_finishItems.push_back(first);
        if (param.finishGroups >= 2)
            f.controller->_finishItems.push_back(StepItemGroup{false, -1, {engine::HandleOf<StepItem>(&a)}});
    }
    f.Start();
    a.Finish();
    EXPECT_EQ(f.controller->LevelEnded(), param.endsAfterA) << param.name;
}

// One complete group is enough, and an empty group counts as complete, while having no groups at
// all does not end the level. The case names contain spaces, which test names may not, so tests
// are named by index and the text appears in the failure message.
INSTANTIATE_TEST_SUITE_P(Cases, DependencyModeEnd,
                         ::testing::Values(DependencyCase{"no finish groups", -1, false, false},
                                           DependencyCase{"an empty finish group", 1, true, true},
                                           DependencyCase{"first group waits for b", 1, false, false},
                                           DependencyCase{"second group holds a", 2, false, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LevelController, DependencyModeItemStartsWhenAnyOfItsGroupsIsComplete) {
    LevelFixture f;
    f.config->UseDependenciesLogic = true;
    auto& a = f.AddStep(0);
    auto& b = f.AddStep(1);
    auto& c = f.AddStep(2);
    auto& free = f.AddStep(3);
    using game::NewScripts::StepItem;
    // Two separate groups are alternatives: finishing b alone opens c while a is still open. An
    // item without groups, such as free, can start from the beginning.
    c._dependencies.push_back(StepItemGroup{false, -1, {engine::HandleOf<StepItem>(&a)}});
    c._dependencies.push_back(StepItemGroup{false, -1, {engine::HandleOf<StepItem>(&b)}});
    f.Start();
    EXPECT_TRUE(free.CanBeStarted());
    EXPECT_FALSE(c.CanBeStarted());
    b.Finish();
    EXPECT_TRUE(c.CanBeStarted());
    c.Finish();
    EXPECT_FALSE(c.CanBeStarted()) << "a completed item does not start again in dependency mode";
}

TEST(LevelController, SequentialModeCompletedItemOnTheCurrentStepStillAnswersTrue) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.AddStep(1);
    f.Start();
    // MarkAsCompleted sets the item's state without telling the controller, so the counter stays
    // at 0 and a is still the current step. In this mode the counter decides, not the completed
    // state.
    a.MarkAsCompleted();  // completed without advancing
    EXPECT_TRUE(a.CanBeStarted());
}

struct GroupCase {
    int members, completed;
    bool custom;
    int target;
    bool complete;
};

class StepItemGroupCount : public ::testing::TestWithParam<GroupCase> {};

TEST_P(StepItemGroupCount, CountsCompletedMembers) {
    const auto& p = GetParam();
    LevelFixture f;
    StepItemGroup group{p.custom, p.target, {}};
    for (int i = 0; i < p.members; ++i) {
        auto& step = f.AddStep(i);
        // The item is marked directly because Finish would also report to the controller, and this
        // scene is never started.
        if (i < p.completed) step.MarkAsCompleted();
        group.Items.push_back(engine::HandleOf<game::NewScripts::StepItem>(&step));
    }
    EXPECT_EQ(group.Completed(), p.complete);
}

// Without a custom target every member must be completed, so 2 of 3 fails and 0 of 0 passes. With
// a custom target of 2, 2 of 3 passes and 1 of 3 fails; a target of -1 is met with none completed.
INSTANTIATE_TEST_SUITE_P(Cases, StepItemGroupCount,
                         ::testing::Values(GroupCase{3, 2, false, -1, false},
                                           GroupCase{3, 3, false, -1, true}, GroupCase{3, 2, true, 2, true},
                                           GroupCase{3, 1, true, 2, false}, GroupCase{0, 0, false, -1, true},
                                           GroupCase{2, 0, true, -1, true}));

TEST(LevelController, ChangeTierShowsSmokeAtOnceAndTheNextStageOneSecondLater) {
    LevelFixture f;
    auto& tier1 = f.AddTier();
    auto& tier2 = f.AddTier();
    f.Start();
    EXPECT_TRUE(tier1.ActiveSelf());
    EXPECT_FALSE(tier2.ActiveSelf());
    int tierChanges = 0;
    bool secondActiveAtEvent = false;
    f.controller->TierChanged().Add([&] {
        ++tierChanges;
        // Sampling the stage inside the event proves the order: the new stage is already active
        // when listeners hear of the change.
        secondActiveAtEvent = tier2.ActiveSelf();
    });
    f.controller->ChangeTier(0, *f.smoke);
    EXPECT_TRUE(f.smoke->IsSmoking());
    f.world.RunFrames(59);  // 59/60 s
    EXPECT_TRUE(tier1.ActiveSelf());
    EXPECT_EQ(tierChanges, 0);
    // Frames 60 and 61 cross the one-second mark, the extra frame leaving room for rounding in the
    // summed frame times.
    f.world.RunFrames(2);
    EXPECT_FALSE(f.smoke->IsSmoking());
    EXPECT_FALSE(tier1.ActiveSelf());
    EXPECT_TRUE(tier2.ActiveSelf());
    EXPECT_EQ(tierChanges, 1);
    EXPECT_TRUE(secondActiveAtEvent);
    // Stage numbers count from 1, so 2 is the second stage.
    EXPECT_EQ(f.controller->ActiveTierNumber(), 2);
}

TEST(LevelController, ChangeTierWaitsItsDelayAndStandsStillWhilePaused) {
    LevelFixture f;
    f.AddTier();
    f.AddTier();
    f.Start();
    f.controller->ChangeTier(0.5f, *f.smoke);
    // The delay runs on scaled time: 120 frames at scale 0 would otherwise be 2 s, well past the
    // 0.5 s delay. Afterwards 30 frames make up the delay and one more covers rounding.
    f.world.GetTime().SetTimeScale(0);
    f.world.RunFrames(120);
    EXPECT_FALSE(f.smoke->IsSmoking());
    f.world.GetTime().SetTimeScale(1);
    f.world.RunFrames(31);
    EXPECT_TRUE(f.smoke->IsSmoking());
}

TEST(LevelController, ChangeTierPastTheLastStageLeavesEveryStageOff) {
    LevelFixture f;
    auto& tier1 = f.AddTier();
    f.Start();
    f.controller->ChangeTier(0, *f.smoke);
    f.world.RunFrames(70);
    EXPECT_FALSE(tier1.ActiveSelf());
    // The number still advances to 2 although only one stage exists, so it may point past the
    // list.
    EXPECT_EQ(f.controller->ActiveTierNumber(), 2);
}

TEST(LevelController, TimeTrackedIsZeroWithoutAPress) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.Start();
    f.world.RunFrames(30);
    a.Finish();
    EXPECT_EQ(f.TimeTracked(), "0");
}

TEST(LevelController, TimeTrackedCountsScaledTimeFromTheFirstPress) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.Start();
    f.world.RunFrames(30);  // before any press: not counted
    f.pointer->SetButton(true);
    f.pointer->BeginFrame();
    f.world.RunFrames(1);  // the press frame adds nothing
    f.pointer->BeginFrame();
    f.world.RunFrames(60);  // one second
    f.world.GetTime().SetTimeScale(0);
    f.world.RunFrames(60);  // paused: not counted
    f.world.GetTime().SetTimeScale(1);
    a.Finish();
    // Of the 151 frames run, only the 60 after the press frame at normal speed count, which makes
    // 1 s. The tolerance absorbs the error of summing 1/60 in floating point.
    EXPECT_NEAR(f.controller->TimeSpent(), 1.0f, 1e-4f);
    std::string text = f.TimeTracked();
    EXPECT_NEAR(std::stof(text), 1.0f, 1e-4f);
    // The count skips the decimal point but includes the leading zero, hence 8 digits for 7
    // significant ones.
    EXPECT_LE(std::count_if(text.begin(), text.end(), ::isdigit), 8) << text;  // "0.9999997": 7 significant
}

TEST(LevelController, LevelStartAndEndReachAnalyticsUnderTheLevelsName) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    f.Start();
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run if it is
    // empty.
    ASSERT_EQ(f.gameAnalytics->progressionEvents.size(), 1u);
    EXPECT_EQ(f.gameAnalytics->progressionEvents[0].part2, "Test");
    a.Finish();
    ASSERT_EQ(f.gameAnalytics->progressionEvents.size(), 2u);
}

TEST(LevelController, FinalWaitingStepPausesTheClockWhenItBegins) {
    LevelFixture f;
    auto& a = f.AddStep(0);
    auto& waitObject = f.root->CreateChild("Wait");
    auto& wait = waitObject.AddComponent<game::LevelActions::ActionTypes::WaitContinuousAction>();
    wait.stepId = 1;
    // AddStep creates only TestStep items, so the waiting step is registered by hand; with id 1 it
    // becomes the final step, and finishing a makes it begin.
    f.controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&wait));
    f.Start();
    EXPECT_EQ(f.clock->PauseHostCount(), 0u);
    a.Finish();
    EXPECT_EQ(f.clock->PauseHostCount(), 1u);
}

enum class StepKind { Gesture, Waiting };

struct FinalStepCase {
    const char* name;
    std::vector<StepKind> steps;  // step ids 0, 1, ... in this order; step 0 is a gesture
    bool stopsTheClock;           // when step 1 begins
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FinalStepCase; it prints the case name in place of the raw value.
void PrintTo(const FinalStepCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockAtTheNextStep : public ::testing::TestWithParam<FinalStepCase> {};

// The clock stops only when the step that begins is both the final one and a waiting one: the player
// has nothing left to do against the time.
TEST_P(ClockAtTheNextStep, StopsOnlyForAFinalWaitingStep) {
    const FinalStepCase& c = GetParam();
    LevelFixture f;
    std::vector<TestStep*> gestures;
    for (size_t id = 0; id < c.steps.size(); ++id) {
        if (c.steps[id] == StepKind::Gesture) {
            gestures.push_back(&f.AddStep(static_cast<int>(id)));
            continue;
        }
        auto& wait = f.root->CreateChild("Wait" + std::to_string(id))
                         .AddComponent<game::LevelActions::ActionTypes::WaitContinuousAction>();
        wait.stepId = static_cast<int>(id);
        f.controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&wait));
    }
    f.Start();
    // The first gesture is step 0 only because each case starts with one; a case starting with a
    // waiting step would finish the wrong item, or read an empty list.
    gestures.front()->Finish();
    EXPECT_EQ(f.clock->PauseHostCount(), c.stopsTheClock ? 1u : 0u);
}

// In the last case the waiting step begins but step 2 is still to come, so the clock keeps
// running. These names are plain letters and can serve as test names directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockAtTheNextStep,
    ::testing::Values(FinalStepCase{"AFinalWaitingStep", {StepKind::Gesture, StepKind::Waiting}, true},
                      FinalStepCase{"AFinalGestureStep", {StepKind::Gesture, StepKind::Gesture}, false},
                      FinalStepCase{"AWaitingStepBeforeTheFinalOne",
                                    {StepKind::Gesture, StepKind::Waiting, StepKind::Gesture},
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelClock, AHostDestroyedWhileHoldingThePauseNoLongerCounts) {
    LevelFixture f;
    auto& host = f.root->CreateChild("Host").AddComponent<engine::SpriteRenderer>();
    f.Start();
    f.clock->Pause(host);
    // A second pause from the same host is not counted again: the clock counts hosts, not calls.
    f.clock->Pause(host);
    EXPECT_EQ(f.clock->PauseHostCount(), 1u);
    host.Owner().Destroy();
    // A frame runs after Destroy before the count is read, and the host never resumes the clock
    // itself.
    f.world.RunFrames(1);
    EXPECT_EQ(f.clock->PauseHostCount(), 0u);
}

TEST(MultipleManager, CompletesItsStepOnceWhenEveryCheckHasReported) {
    LevelFixture f;
    // Three steps keep the level from ending at the first completion and make a wrongly skipped
    // step visible as a counter of 2.
    auto& a = f.AddStep(0);
    f.AddStep(1);
    f.AddStep(2);
    auto& manager = f.root->CreateChild("Multi").AddComponent<game::NewScripts::MultipleManager>();
    manager.checks = {false, false, false};
    f.Start();
    (void)a;
    // The repeated 2 must not stand in for the missing check 1: three reports arrive but only two
    // of the three checks are set.
    for (int id : {0, 2, 2})
        manager.CheckMultipleActionsComplete(id);
    EXPECT_EQ(f.controller->CurrentStepIndex, 0);
    manager.CheckMultipleActionsComplete(1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    manager.CheckMultipleActionsComplete(1);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1) << "a further report must not skip a step";
    // Three checks accept ids 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(manager.CheckMultipleActionsComplete(3), engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace leveltest
