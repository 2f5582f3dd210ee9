/*
 * Runs small levels in a simulated world and checks the steps that finish by themselves after a
 * time. WaitFixture pairs a WaitContinuousAction step with the action that does its waiting.
 * Starting the level, or finishing the step before, sets the wait going; the tests then run frames
 * and read the controller's step index, the recorded sounds and the recorded haptics. Steps and
 * actions are wired before Start. Further tests cover angle interpolation, waits that lose their
 * objects halfway, and an action's check for its own step.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelFixture.h"
#include "engine/device/Haptics.h"
#include "game/LevelActions/ActionTypes/WaitAction.h"
#include "game/LevelActions/ActionTypes/WaitContinuousAction.h"
#include "game/LevelActions/ActionTypes/WaitTimerAction.h"
#include "game/LevelActions/LevelAction.h"

namespace leveltest {
namespace {

using game::LevelActions::ActionTypes::WaitAction;
using game::LevelActions::ActionTypes::WaitContinuousAction;
using game::LevelActions::ActionTypes::WaitTimerAction;
using Strings = std::vector<std::string>;

struct WaitFixture : LevelFixture {
    double Now() const { return world.GetTime().TimeSinceStart(); }
    void RunFor(double seconds) {
        // Measures from the moment of the call. The 1e-6 allowance keeps rounding in the summed
        // frame times from costing an extra frame. This clock has to go on at time scale 0,
        // because the pause test calls RunFor there; otherwise the loop would end only at its cap
        // of 100000.
        double from = Now();
        world.RunUntil([&] { return Now() - from >= seconds - 1e-6; }, 100000);
    }
    size_t HapticsPlayed() {
        auto haptics = world.ProjectContainer().ResolveShared<engine::IHaptics>();
        // Casting to a reference throws std::bad_cast if another haptics service is bound, so a
        // wrong setup cannot pass as a count of zero.
        return dynamic_cast<engine::RecordingHaptics&>(*haptics).Requested().size();
    }
    // Builds a new clip on every call, so the tests tell sounds apart by name and not by pointer.
    static engine::AssetRef<engine::AudioClip> Clip(const std::string& name) {
        return {name, std::make_shared<engine::AudioClip>(name, 0.5)};
    }

    // A waiting step and its action on one object.
    template <class Action>
    std::pair<WaitContinuousAction*, Action*> AddWait(int stepId) {
        auto& object = root->CreateChild("Wait" + std::to_string(stepId));
        auto& action = object.AddComponent<Action>();
        action._workingSound = Clip("simmer");
        action._endSound = Clip("ding");
        auto& wait = object.AddComponent<WaitContinuousAction>();
        wait.stepId = stepId;
        // The handle is typed to the base ContinuousAction, which lets the same template wire a
        // WaitAction or a WaitTimerAction.
        wait._action = engine::HandleOf<game::LevelActions::ActionTypes::ContinuousAction>(&action);
        // The step is listed with the controller by hand, so AddWait has to come before Start.
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&wait));
        return {&wait, &action};
    }
};

TEST(WaitAction, CompletesItsStepAfterItsTimeOfUnpausedPlay) {
    WaitFixture f;
    auto& first = f.AddStep(0);
    auto* wait = f.AddWait<WaitAction>(1).first;
    f.AddStep(2);
    f.Start();
    first.Finish();
    EXPECT_TRUE(wait->Started());
    EXPECT_EQ(f.audio->Count("Play"), 1u) << "the working loop";

    // The played time adds up as 1.0 + 0 while paused + 0.7 = 1.7 s, still short of the end, and
    // the last 0.05 s brings it to 1.75 s. Had the pause counted, the step would have ended during
    // the 3.0 s.
    f.RunFor(1.0);
    f.world.GetTime().SetTimeScale(0);
    f.RunFor(3.0);  // a pausing panel: frames run, game time stands still
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
    f.world.GetTime().SetTimeScale(1);
    f.RunFor(0.7);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1) << "1.7 s of play";
    // The working loop counts as a Play call but is not listed in clipsPlayed, so an empty list
    // means that the end sound has not come yet.
    EXPECT_TRUE(f.audio->clipsPlayed.empty());
    f.RunFor(0.05);
    EXPECT_EQ(f.controller->CurrentStepIndex, 2) << "1.75 s of play";
    EXPECT_TRUE(wait->IsCompleted());
    EXPECT_EQ(f.audio->Count("Stop"), 1u);
    EXPECT_EQ(f.audio->clipsPlayed, Strings{"ding"});
    EXPECT_EQ(f.HapticsPlayed(), 1u);
}

TEST(WaitAction, WithoutEndVibrationNoHapticAndFinishCutsItShort) {
    WaitFixture f;
    auto [wait, action] = f.AddWait<WaitAction>(0);
    action->_useEndVibration = false;
    f.AddStep(1);
    f.Start();
    f.RunFor(0.5);
    // Cuts the wait off at 0.5 s, well before its natural end. The end sound must still play; just
    // the vibration depends on the flag.
    wait->SimulateCompletion();
    f.RunFor(0.05);
    EXPECT_EQ(f.controller->CurrentStepIndex, 1) << "a waiting step 0 starts with the level";
    EXPECT_EQ(f.audio->clipsPlayed, Strings{"ding"});
    EXPECT_EQ(f.HapticsPlayed(), 0u);
}

TEST(WaitTimerAction, TurnsToItsTargetAndBackAfterTheEnd) {
    WaitFixture f;
    auto [wait, timer] = f.AddWait<WaitTimerAction>(0);
    auto& dial = f.root->CreateChild("Dial");
    // Starting at 10 rather than 0 lets the last check tell a return to the old rotation from a
    // reset to zero.
    dial.SetLocalEulerAngles({0, 0, 10});
    timer->_transformToRotate = engine::HandleOf(&dial);
    timer->_targetLocalRotation = {0, 0, 90};
    f.AddStep(1);
    f.Start();  // step 0: the dial starts turning with the level
    double start = f.Now();
    // Half of the 1.73 s wait should give half of the turn: 10 + (90 - 10) / 2 = 50 degrees.
    f.world.RunUntil([&] { return f.Now() - start >= 1.73 / 2 - 1e-6; }, 1000);
    EXPECT_NEAR(dial.LocalEulerAngles().z, 50.0f, 1.0f);
    EXPECT_EQ(dial.LocalEulerAngles().x, 0.0f);
    ASSERT_TRUE(f.world.RunUntil([&] { return wait->IsCompleted(); }, 1000));
    EXPECT_NEAR(f.Now() - start, 1.73, 0.03);
    EXPECT_FLOAT_EQ(dial.LocalEulerAngles().z, 90.0f);
    EXPECT_EQ(f.HapticsPlayed(), 1u) << "the timer always buzzes";
    // The target is held for a short while after completion: still 90 degrees at 0.3 s, back at 10
    // by 0.37 s.
    f.RunFor(0.3);
    EXPECT_FLOAT_EQ(dial.LocalEulerAngles().z, 90.0f);
    f.RunFor(0.07);
    EXPECT_FLOAT_EQ(dial.LocalEulerAngles().z, 10.0f);
}

TEST(WaitTimerAction, AddedTimeLengthensTheRunningWait) {
    WaitFixture f;
    auto [wait, timer] = f.AddWait<WaitTimerAction>(0);
    auto& dial = f.root->CreateChild("Dial");
    timer->_transformToRotate = engine::HandleOf(&dial);
    timer->_targetLocalRotation = {0, 0, 100};
    f.AddStep(1);
    f.Start();
    f.RunFor(1.0);
    // The wait grows from 1.73 to 3.73 s with 1.0 s already spent, so the dial drops from about 58
    // degrees to about 27. The later runs reach roughly 3.6 s, before the new end, and then 3.8 s,
    // past it.
    timer->AddDuration(2.0f);
    f.world.RunFrames(1);
    EXPECT_NEAR(dial.LocalEulerAngles().z, 100.0f * 1.0f / 3.73f, 1.5f) << "turned back to the new fraction";
    f.RunFor(2.6);
    EXPECT_FALSE(wait->IsCompleted());
    f.RunFor(0.2);
    EXPECT_TRUE(wait->IsCompleted());
}

TEST(SlerpAngles, TurnsTheDirectionAndStretchesTheLength) {
    using game::LevelActions::ActionTypes::SlerpAngles;
    // The lengths 10 and 30 average to 20, and the directions are 90 degrees apart, so halfway
    // lies at 45 degrees: about (14.1, 14.1, 0).
    glm::vec3 quarter = SlerpAngles({10, 0, 0}, {0, 30, 0}, 0.5f);
    EXPECT_NEAR(quarter.x, 20.0f * std::cos(glm::radians(45.0f)), 1e-4f);
    EXPECT_NEAR(quarter.y, 20.0f * std::sin(glm::radians(45.0f)), 1e-4f);
    // No single turn: straight from one to the other.
    EXPECT_EQ(SlerpAngles({0, 0, 0}, {0, 0, 90}, 0.5f), glm::vec3(0, 0, 45));
    EXPECT_EQ(SlerpAngles({0, 0, -10}, {0, 0, 30}, 0.5f), glm::vec3(0, 0, 10));
    // A fraction above 1 is clamped to the target; without that, 10 + 80 * 2 would give 170.
    EXPECT_EQ(SlerpAngles({0, 0, 10}, {0, 0, 90}, 2.0f), glm::vec3(0, 0, 90));
}

enum class ActionKind { Wait, Timer };
enum class WhatGoes { TheAction, TheWaitingStep, TheLevel };

struct MidRunCase {
    const char* name;
    ActionKind action;
    WhatGoes goes;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// MidRunCase for failures to show the case name.
void PrintTo(const MidRunCase& c, std::ostream* os) {
    *os << c.name;
}

// What goes away in the middle of a wait: the action's own object, the waiting step's, or the level.
class WaitDestroyedMidRun : public ::testing::TestWithParam<MidRunCase> {};

TEST_P(WaitDestroyedMidRun, NeverCompletesAndStopsItsLoop) {
    const MidRunCase& c = GetParam();
    WaitFixture f;
    auto& first = f.AddStep(0);
    auto& object = f.root->CreateChild("Pot");
    game::LevelActions::ActionTypes::ContinuousAction* action = nullptr;
    if (c.action == ActionKind::Wait) {
        auto& wait = object.AddComponent<WaitAction>();
        wait._workingSound = WaitFixture::Clip("simmer");
        wait._endSound = WaitFixture::Clip("ding");
        action = &wait;
    } else {
        auto& timer = object.AddComponent<WaitTimerAction>();
        timer._workingSound = WaitFixture::Clip("simmer");
        timer._endSound = WaitFixture::Clip("ding");
        action = &timer;
    }
    // The step gets an object of its own just when it is the thing to destroy, so that the action
    // on Pot outlives it. In the other cases both share Pot.
    auto& stepObject = c.goes == WhatGoes::TheWaitingStep ? f.root->CreateChild("Waiting") : object;
    auto& wait = stepObject.AddComponent<WaitContinuousAction>();
    wait.stepId = 1;
    wait._action = engine::HandleOf(action);
    f.controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&wait));
    int completions = 0;
    wait.Completed().Add([&] { ++completions; });
    f.AddStep(2);
    f.Start();
    first.Finish();
    f.RunFor(1.0);
    // Makes sure the loop is running and has not been stopped yet, so that the single Stop counted
    // at the end comes from the destruction.
    ASSERT_EQ(f.audio->clipsStarted, Strings{"simmer"});
    ASSERT_EQ(f.audio->Count("Stop"), 0u);
    switch (c.goes) {
        case WhatGoes::TheAction:
            action->Destroy();
            break;
        case WhatGoes::TheWaitingStep:
            stepObject.Destroy();
            break;
        case WhatGoes::TheLevel:
            f.world.ReplaceScene(f.world.NewScene("NextLevel"));
            break;
    }
    // Together with the second already played this goes far past the normal end, so a wait that
    // survived would show up as a completion, a ding or a buzz.
    f.RunFor(3.0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(f.audio->clipsPlayed.empty()) << "no end sound";
    EXPECT_EQ(f.audio->Count("Stop"), 1u) << "no simmer left playing";
    EXPECT_EQ(f.HapticsPlayed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitDestroyedMidRun,
    ::testing::Values(MidRunCase{"TheAction", ActionKind::Wait, WhatGoes::TheAction},
                      MidRunCase{"TheWaitingStep", ActionKind::Wait, WhatGoes::TheWaitingStep},
                      MidRunCase{"TheLevel", ActionKind::Wait, WhatGoes::TheLevel},
                      MidRunCase{"TheTimerAction", ActionKind::Timer, WhatGoes::TheAction},
                      MidRunCase{"TheTimersWaitingStep", ActionKind::Timer, WhatGoes::TheWaitingStep},
                      MidRunCase{"TheTimersLevel", ActionKind::Timer, WhatGoes::TheLevel}),
    [](const auto& info) { return std::string(info.param.name); });

// A step finished inside an announcement announces the next one while the first announcement is
// still going round: the waiting step hears both while it is current and must start only once.
TEST(WaitContinuousAction, StartsOnceWhenAnnouncementsNest) {
    WaitFixture f;
    auto& first = f.AddStep(0);
    auto& instant = f.AddStep(1);
    f.controller->StepIndexChanged.Add([&] {
        // The index check keeps the nested announcement, which arrives with index 2, from
        // finishing the same step again.
        if (f.controller->CurrentStepIndex == 1) instant.Finish();
    });
    f.AddWait<WaitAction>(2);
    f.AddStep(3);
    f.AddStep(4);
    f.Start();
    first.Finish();
    EXPECT_EQ(f.controller->CurrentStepIndex, 2);
    EXPECT_EQ(f.audio->Count("Play"), 1u) << "one working loop";
    // Long enough for one wait of about 1.73 s but too short for two in a row. Step 4 exists so
    // that a double completion would show as an index past 3.
    f.RunFor(2.5);
    EXPECT_EQ(f.controller->CurrentStepIndex, 3) << "one waiting step, one step";
}

TEST(WaitContinuousAction, ASequentialWaitSwitchedOffNeverStarts) {
    WaitFixture f;
    auto& first = f.AddStep(0);
    auto* wait = f.AddWait<WaitAction>(1).first;
    f.AddStep(2);
    f.Start();
    // Switched off after Start but before its turn. The level then stays on this step instead of
    // skipping it.
    wait->Owner().SetActive(false);
    first.Finish();
    f.RunFor(2.5);
    EXPECT_FALSE(wait->Started());
    EXPECT_EQ(f.controller->CurrentStepIndex, 1);
}

class StepNumberAction : public game::LevelActions::LevelAction {};

TEST(LevelAction, KnowsWhetherItsStepIsTheCurrentOne) {
    LevelFixture f;
    auto& first = f.AddStep(0);
    f.AddStep(1);
    auto& action = f.root->CreateChild("Action").AddComponent<StepNumberAction>();
    // The action is not a step itself; it just carries a step number, which is compared with the
    // controller's current one.
    action.SetStepId(1);
    f.Start();
    EXPECT_FALSE(action.IsCurrentStepActive());
    first.Finish();
    EXPECT_TRUE(action.IsCurrentStepActive());
}

}  // namespace
}  // namespace leveltest
