/*
 * Checks the small helpers the game shares: lookups, ranges, a parabola, scene references, turning
 * components and restartable routines. The value helpers are called directly, while the components
 * and routines need a world that is stepped frame by frame. There the scene is filled first and
 * then handed to the world by ReplaceScene, after which the references taken earlier are still
 * used. Expected angles and step counts follow from the number of frames run, at 60 a second. The
 * routine tests also get the world's task scheduler before anything starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"
#include "game/Utilities/AssetTools/SceneAssetReference.h"
#include "game/Utilities/AutoRotate.h"
#include "game/Utilities/BaseRange.h"
#include "game/Utilities/BiDictionary.h"
#include "game/Utilities/ClampedPercentageValue.h"
#include "game/Utilities/IntSo.h"
#include "game/Utilities/LookAtCamera.h"
#include "game/Utilities/MathParabola.h"
#include "game/Utilities/ObjectFinder.h"
#include "game/Utilities/Routines/RoutineObject.h"
#include "game/Utilities/Routines/RoutineRunner.h"

namespace {

using namespace game::Utilities;

TEST(BiDictionary, ReadsBothWaysAndRefusesAPairThatRepeatsEitherSide) {
    BiDictionary<std::string, int> map;
    map.Add("egg", 1);
    map.Add("milk", 2);
    EXPECT_EQ(map.GetByFirst("milk"), 2);
    EXPECT_EQ(map.GetBySecond(1), "egg");
    // Here only the second value is taken, by "egg"; in the next line only the first is. Either
    // clash alone must refuse the pair.
    EXPECT_THROW(map.Add("flour", 1), engine::ArgumentException);
    EXPECT_THROW(map.Add("egg", 3), engine::ArgumentException);
    EXPECT_EQ(map.Count(), 2u) << "nothing of a refused pair is added";
    int second = -1;
    EXPECT_FALSE(map.TryGetByFirst("flour", second));
    // A failed lookup overwrites the output with the default value: the -1 put there beforehand
    // does not survive.
    EXPECT_EQ(second, 0);
    std::string first;
    EXPECT_TRUE(map.TryGetBySecond(2, first));
    EXPECT_EQ(first, "milk");
    // 3 came only with the refused pair ("egg", 3), so finding it would mean that half of that
    // pair had been stored.
    EXPECT_THROW(map.GetBySecond(3), engine::KeyNotFoundException);
}

// SetValue does not compare with the old value: setting 4 twice calls the listener twice. A
// listener must therefore not take a call as proof of a change.
TEST(IntSo, EverySetNotifiesEvenWithTheSameValue) {
    IntSo value;
    int calls = 0;
    value.OnValueChanged.Add([&] { ++calls; });
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(value.Value(), 4);
}

TEST(Ranges, IntExcludesItsMaximumFloatMayDrawIt) {
    // With the maximum excluded, 2 is the only whole number this range can give. The float range
    // has equal ends, so its one possible result is its maximum.
    IntRange ints(2, 3);
    FloatRange floats(1.5f, 1.5f);
    DoubleRange doubles(1.0, 3.0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ints.GetRandom(), 2);
        EXPECT_EQ(floats.GetRandom(), 1.5f);
        const double d = doubles.GetRandom();
        EXPECT_GE(d, 1.0);
        EXPECT_LT(d, 3.0);
    }
    ClampedPercentageValue percent;
    // Whole percent in, fraction out: 35 is read as 0.35.
    percent._percent = 35;
    EXPECT_FLOAT_EQ(percent.Value(), 0.35f);
}

TEST(MathParabola, RisesItsHeightAtTheMiddleAndKeepsTheEndPastIt) {
    const glm::vec3 start{0, 1, 2}, end{4, 1, 6};
    // Halfway, x and z are the midpoints 2 and 4, and y is the shared end height 1 plus the full
    // rise of 2.
    const glm::vec3 middle = MathParabola::Parabola(start, end, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 2.0f);
    EXPECT_FLOAT_EQ(middle.y, 3.0f);
    EXPECT_FLOAT_EQ(middle.z, 4.0f);
    // Past the end only the horizontal part is held, at 4. The height keeps following the curve: 4
    // * 2 * 1.5 * (1 - 1.5) = -6, which takes y from 1 to -5.
    const glm::vec2 past = MathParabola::Parabola(glm::vec2{0, 1}, glm::vec2{4, 1}, 2.0f, 1.5f);
    EXPECT_FLOAT_EQ(past.x, 4.0f);
    EXPECT_FLOAT_EQ(past.y, 1.0f - 3 * 2.0f);
}

TEST(SceneAssetReference, AcceptsOnlySceneFilesByTheirExactExtension) {
    EXPECT_TRUE(AssetTools::SceneAssetReference::ValidateAsset("scenes/Level1.scene.json"));
    EXPECT_FALSE(AssetTools::SceneAssetReference::ValidateAsset("scenes/Level1.SCENE.JSON"));
    // The whole ".scene.json" ending counts, not just ".json".
    EXPECT_FALSE(AssetTools::SceneAssetReference::ValidateAsset("config/levels.asset.json"));
}

TEST(AutoRotate, TurnsInGameTimeWhileEnabledAndStandsStillWhilePaused) {
    engine::World world;
    auto scene = world.NewScene("S");
    auto& object = scene->CreateObject("Dial");
    auto& rotate = object.AddComponent<AutoRotate>();
    // Degrees per second: 30 frames are half a second, so each running stretch turns the dial by
    // -30.
    rotate._rotationSpeed = {0, 0, -60};
    world.ReplaceScene(std::move(scene));
    EXPECT_TRUE(rotate.IsTurning()) << "enabling starts it";
    world.RunFrames(30);
    EXPECT_NEAR(object.LocalEulerAngles().z, -30.0f, 0.05f);
    world.GetTime().SetTimeScale(0);
    world.RunFrames(30);
    EXPECT_NEAR(object.LocalEulerAngles().z, -30.0f, 0.05f);
    world.GetTime().SetTimeScale(1);
    rotate.SetEnabled(false);
    EXPECT_FALSE(rotate.IsTurning());
    // Cleared while the component is disabled, so that the next enabling already finds it off.
    rotate._rotateWhenEnabled = false;
    rotate.SetEnabled(true);
    EXPECT_FALSE(rotate.IsTurning()) << "then only Enable starts it";
    rotate.Enable();
    world.RunFrames(30);
    // The dial goes on from the -30 it had reached; neither the pause nor disabling resets the
    // angle.
    EXPECT_NEAR(object.LocalEulerAngles().z, -60.0f, 0.05f);
}

TEST(LookAtCamera, WithoutAMainCameraTheObjectNeverTurns) {
    engine::World world;
    auto scene = world.NewScene("S");
    auto& object = scene->CreateObject("Sign");
    object.SetLocalEulerAngles({0, 0, 25});
    object.AddComponent<LookAtCamera>();
    world.ReplaceScene(std::move(scene));
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(object.LocalEulerAngles().z, 25.0f);
}

TEST(ObjectFinder, FillsAReferenceFromTheSceneAndLogsAChangedOne) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    auto scene = world.NewScene("S");
    auto& hidden = scene->CreateObject("Hidden");
    hidden.SetActive(false);
    auto& dial = hidden.AddComponent<AutoRotate>();
    engine::Handle<AutoRotate> found;
    engine::LogCapture log;
    ObjectFinder::FindAndSet(*scene, found, true);
    EXPECT_EQ(found.Get(), &dial) << "inactive objects count";
    // The reference was empty before the search, hence "null" as the old name in the message.
    EXPECT_TRUE(log.Contains("Object null replaced by Hidden"));
    // The list already holds the one object the search will find, so refilling it changes nothing
    // and must log no difference.
    std::vector<engine::Handle<AutoRotate>> all{found};
    ObjectFinder::FindAndSet(*scene, all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_FALSE(log.Contains("Objects not equal in arrays"));
}

TEST(RoutineObject, RunsToItsEndThenFinishesAndARestartOrStopDoesNotFinish) {
    engine::World world;
    engine::TaskScheduler::Of(world);
    auto scene = world.NewScene("S");
    auto& runner = scene->CreateObject("Runner").AddComponent<Routines::RoutineRunner>();
    world.ReplaceScene(std::move(scene));
    int steps = 0;
    // The routine keeps a function that makes a task, not a task, so each Start gets a fresh body
    // that runs from its first line.
    Routines::RoutineObject routine(engine::HandleOf(runner), [&]() -> engine::Task<> {
        co_await engine::NextFrame();
        ++steps;
        co_await engine::NextFrame();
        ++steps;
    });
    int finished = 0;
    routine.Finished.Add([&] { ++finished; });
    routine.Stop();  // idle: nothing happens
    EXPECT_FALSE(routine.IsProcessing());
    routine.Start();
    EXPECT_TRUE(routine.IsProcessing());
    world.RunFrames(1);
    routine.Start();  // from the beginning; the first run ends without Finished
    world.RunFrames(4);
    // One step from the run that was cut short after a frame, and two from the run that replaced
    // it.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(routine.IsProcessing());
    routine.Start();
    // Stopped before any frame passes; the count of finished runs stays at the 1 reached earlier.
    routine.Stop();
    world.RunFrames(4);
    EXPECT_EQ(finished, 1);
}

TEST(RoutineObject, ARunnerDestroyedMidRunEndsTheRunAndLeavesNothingToStopOrStart) {
    engine::World world;
    engine::TaskScheduler::Of(world);
    auto scene = world.NewScene("S");
    engine::Object& host = scene->CreateObject("Runner");
    auto& runner = host.AddComponent<Routines::RoutineRunner>();
    world.ReplaceScene(std::move(scene));
    int steps = 0;
    Routines::RoutineObject routine(engine::HandleOf(runner), [&]() -> engine::Task<> {
        // The body never ends by itself, so the run can end only through its runner, and Finished
        // must stay at 0.
        for (;;) {
            co_await engine::NextFrame();
            ++steps;
        }
    });
    int finished = 0;
    routine.Finished.Add([&] { ++finished; });
    routine.Start();
    world.RunFrames(2);
    // Only the count at the moment of destruction matters; the check below it makes sure the run
    // had really begun.
    const int before = steps;
    ASSERT_GT(before, 0);
    host.Destroy();
    world.RunFrames(3);
    EXPECT_EQ(steps, before) << "the run went with its runner";
    EXPECT_FALSE(routine.IsProcessing());
    routine.Stop();  // the runner is gone: nothing to reach
    routine.Start();
    world.RunFrames(3);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(routine.IsProcessing());
    EXPECT_EQ(finished, 0);
}

enum class RunEnd { ReachesItsEnd, Fails, IsStopped, IsRestarted };

struct RunEndCase {
    const char* name;
    RunEnd end;
    bool finishes;  // raises Finished once per run
};

// gtest calls this to print a case by its name instead of its raw bytes.
void PrintTo(const RunEndCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineRunnerAfterARun : public ::testing::TestWithParam<RunEndCase> {};

// Each run lives under a child object of the runner; however the run ends, its child goes with it, so a
// runner used all level long does not pile up objects.
TEST_P(RoutineRunnerAfterARun, KeepsNoObjectForAnEndedRun) {
    const RunEndCase& c = GetParam();
    // The failing case logs an error on purpose; the console stays quiet while the capture still
    // receives the line.
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    engine::World world;
    engine::TaskScheduler::Of(world);
    auto scene = world.NewScene("S");
    engine::Object& host = scene->CreateObject("Runner");
    auto& runner = host.AddComponent<Routines::RoutineRunner>();
    world.ReplaceScene(std::move(scene));
    Routines::RoutineObject routine(engine::HandleOf(runner), [&]() -> engine::Task<> {
        co_await engine::NextFrame();
        if (c.end == RunEnd::Fails) throw engine::InvalidOperationException("the pan is gone");
        co_await engine::NextFrame();
    });
    int finished = 0;
    routine.Finished.Add([&] { ++finished; });

    // The same routine is used three times, so a child left behind by one run would show in the
    // next count.
    for (int run = 0; run < 3; ++run) {
        routine.Start();
        // The child is there as soon as Start returns, before any frame runs.
        ASSERT_EQ(host.ChildCount(), 1u);
        if (c.end == RunEnd::IsStopped) routine.Stop();
        // The restart ends the first run without Finished, so each pass raises it once: 3 in all,
        // not 6.
        if (c.end == RunEnd::IsRestarted) routine.Start();
        // Four frames are more than the two waits of the body, so a run that was left alone has
        // ended by now.
        world.RunFrames(4);
        EXPECT_EQ(host.ChildCount(), 0u) << "after run " << run;
    }
    EXPECT_EQ(finished, c.finishes ? 3 : 0);
    const bool failureLogged = std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.level == engine::LogLevel::Error &&
               line.Full().find("the pan is gone") != std::string::npos;
    });
    // Checked both ways: the failing case must log the error, and the other three must not.
    EXPECT_EQ(failureLogged, c.end == RunEnd::Fails) << "a failed run is still reported";
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineRunnerAfterARun,
                         ::testing::Values(RunEndCase{"ReachingItsEnd", RunEnd::ReachesItsEnd, true},
                                           RunEndCase{"Failing", RunEnd::Fails, false},
                                           RunEndCase{"Stopped", RunEnd::IsStopped, false},
                                           RunEndCase{"Restarted", RunEnd::IsRestarted, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
