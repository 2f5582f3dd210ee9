// Value and transform tweens: timing, easing, loops, killing, targets.
#include "support/ParamNames.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace tweentest {
namespace {

using namespace engine;

// One second is 60 frames of the fixed step, so the calls of 1, 29 and 30 frames check the first
// step, the exact middle and the last step.
TEST_F(TweenFixture, MovesOverItsDurationWithTheDefaultEaseAndLandsExactly) {
    item.SetPosition({1, 2, 3});
    auto tween = MoveTo(item, {11, 2, 3}, 1.0f);
    Frames(1);  // the frame it was made in does not count; this is its first step
    EXPECT_GT(item.Position().x, 1.0f);
    Frames(29);
    // Half the time with OutQuad: three quarters of the way.
    EXPECT_NEAR(item.Position().x, 1 + 10 * ApplyEase(kDefaultEase, 0.5f), 1e-3);
    // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 10 * 0.75 = 8.5. The check above
    // follows whatever the default ease is; this literal fails if the default changes.
    EXPECT_NEAR(item.Position().x, 8.5f, 1e-3);
    EXPECT_TRUE(tween.IsActive());
    Frames(30);
    // Compared without a tolerance: the last step has to write the target itself, not a sum of
    // small steps that lands near it.
    EXPECT_EQ(item.Position(), glm::vec3(11, 2, 3));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_EQ(Running(), 0u);
}

// 15 frames are a quarter of the second, and a quarter of 6 is 1.5. An axis tween leaves the other
// axes alone, so x stays exactly 0.
TEST_F(TweenFixture, LinearEaseIsProportional) {
    MoveLocalAxisTo(item, Axis::Y, 6.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(item.LocalPosition().y, 1.5f, 1e-3);
    EXPECT_EQ(item.LocalPosition().x, 0.0f);
}

// The loop takes its values from the enum, so an ease added later is covered too. Exact ends
// matter because other tests here compare end positions with ==.
TEST_F(TweenFixture, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << EnumToString(ease);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << EnumToString(ease);
    }
    EXPECT_LT(ApplyEase(Ease::InQuad, 0.5f), 0.5f);   // accelerates
    EXPECT_GT(ApplyEase(Ease::OutQuad, 0.5f), 0.5f);  // decelerates
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenFixture, ScaledTweenStandsStillAtTimeScaleZeroAndUnscaledRuns) {
    Object& other = world.ActiveScene().CreateObject("Other");
    MoveLocalAxisTo(item, Axis::X, 1.0f, 0.5f);
    auto unscaled = MoveLocalAxisTo(other, Axis::X, 1.0f, 0.5f).SetUnscaled();
    // Set after both tweens were made, so the scale has to take effect on tweens already under
    // way. Half a second is 30 frames; the 31st is one to spare.
    world.GetTime().SetTimeScale(0);
    Frames(31);
    EXPECT_EQ(item.LocalPosition().x, 0.0f);
    EXPECT_EQ(other.LocalPosition().x, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenFixture, DelayWaitsAndTheStartIsReadWhenItBegins) {
    auto tween = MoveLocalAxisTo(item, Axis::X, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(20);
    item.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // 29 frames so far, one short of the 30 of the delay, so the tween has written nothing and x
    // is still the 4 set by hand.
    Frames(9);
    EXPECT_EQ(item.LocalPosition().x, 4.0f);
    Frames(16);
    // Frame 45 is 15 frames into the 30 of the move: halfway from 4 to 10 is 7. A start read when
    // the tween was made would give 5.
    EXPECT_NEAR(item.LocalPosition().x, 7.0f, 1e-3);
    Frames(15);
    EXPECT_EQ(item.LocalPosition().x, 10.0f);
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweenFixture, EndlessYoyoPulseIsBetweenWhenKilledAndStaysAtItsStartOnceReset) {
    const glm::vec3 start(1.0f);
    item.SetLocalScale(start);
    auto pulse = ScaleTo(item, start * 1.22f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Frames(60);
    EXPECT_NEAR(item.LocalScale().x, 1.22f, 1e-3);  // end of the first leg
    Frames(60);
    EXPECT_NEAR(item.LocalScale().x, 1.0f, 1e-3);  // back: one leg per duration
    Frames(30);
    EXPECT_TRUE(pulse.IsActive());
    // At frame 150 the third leg is half done, so the scale lies strictly between both ends when
    // the tween is killed.
    pulse.Kill();
    const glm::vec3 where = item.LocalScale();
    EXPECT_GT(where.x, 1.0f);
    EXPECT_LT(where.x, 1.22f);
    Frames(10);
    EXPECT_EQ(item.LocalScale(), where);  // killed where it stands
    // The reset comes after the kill; while the pulse was active, its next step would write over
    // it.
    item.SetLocalScale(start);
    Frames(120);
    EXPECT_EQ(item.LocalScale(), start);  // nothing writes any more
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(pulse.IsCompleted());
}

// Four legs of 0.25 s make one second: the tween is still active at frame 59 and done at frame 60.
// Legs two and four run backwards, so an even count ends on the start value.
TEST_F(TweenFixture, YoyoWithAnEvenCountEndsExactlyWhereItStarted) {
    item.SetLocalScale(glm::vec3(0.7f));
    auto pulse = ScaleTo(item, 1.3f, 0.25f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::InOutSine);
    Frames(59);
    EXPECT_TRUE(pulse.IsActive());
    Frames(1);
    EXPECT_TRUE(pulse.IsCompleted());
    EXPECT_EQ(item.LocalScale(), glm::vec3(0.7f));
}

TEST_F(TweenFixture, RestartLoopsJumpBackToTheStart) {
    auto tween = MoveLocalAxisTo(item, Axis::X, 1.0f, 0.5f).SetLoops(3).SetEase(Ease::Linear);
    // 36 frames are 0.6 s. The first loop takes 0.5 s, and the 0.1 s left is a fifth of the second
    // loop, hence x = 0.2.
    Frames(36);  // 0.1 s into the second loop
    EXPECT_NEAR(item.LocalPosition().x, 0.2f, 1e-3);
    Frames(54);
    EXPECT_TRUE(tween.IsCompleted());
    // Frame 90 ends the third loop. The jump back happens only between loops, so the last one
    // stays on the target.
    EXPECT_EQ(item.LocalPosition().x, 1.0f);
}

TEST_F(TweenFixture, IntegerTweenEndsExactlyOnItsTargetAndStepsInWholeNumbers) {
    int shown = 7;
    std::vector<int> steps;
    // This tween has no object to die with, so it must end by itself before the locals its
    // callbacks capture go out of scope; the world outlives them.
    auto tween = TweenValue<int>(
        TweenTarget::None(world), [&] { return shown; },
        [&](int v) {
            shown = v;
            steps.push_back(v);
        },
        1234, 0.1f);
    tween.SetUnscaled().SetEase(Ease::OutBack);
    world.GetTime().SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(shown, 1234);
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_EQ(steps.back(), 1234);
    // 0.1 s is six frames with one write each: making the tween calls no setter, and the end adds
    // no extra call. OutBack may pass 1234 on the way, so only the last value is pinned.
    EXPECT_EQ(steps.size(), 6u);
}

TEST_F(TweenFixture, ColourAndVectorValuesTweenPerChannel) {
    Color color = Color::Black();
    glm::vec2 point(0, 0);
    TweenValue<Color>(
        item, [&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 0}, 0.5f)
        .SetEase(Ease::Linear);
    // This overload is given its start instead of a getter: it runs from (2, 4) although point
    // holds (0, 0), and is at (3, 6) halfway.
    TweenValue<glm::vec2>(
        item, glm::vec2(2, 4), glm::vec2(4, 8), [&](glm::vec2 p) { point = p; }, 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(color.r, 0.5f, 1e-3);
    EXPECT_NEAR(color.g, 0.25f, 1e-3);
    EXPECT_NEAR(color.a, 0.5f, 1e-3);
    EXPECT_NEAR(point.x, 3.0f, 1e-3);
    EXPECT_NEAR(point.y, 6.0f, 1e-3);
    Frames(15);
    EXPECT_EQ(color, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenFixture, WorldMoveUnderAMovedParentEndsAtTheWorldPoint) {
    Object& parent = world.ActiveScene().CreateObject("Parent");
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalScale(glm::vec3(2));
    Object& child = parent.CreateChild("Child");
    MoveTo(child, {110, 20, 0}, 0.2f);
    Frames(12);
    EXPECT_NEAR(child.Position().x, 110.0f, 1e-4);
    EXPECT_NEAR(child.Position().y, 20.0f, 1e-4);
    // The world target is turned into the parent's space: (110 - 100) / 2 = 5.
    EXPECT_NEAR(child.LocalPosition().x, 5.0f, 1e-4);
}

struct RotationCase {
    float from, to;
    RotateMode mode;
    float halfway;  // z after half the time (linear)
    float end;      // z at the end (same visual angle as `to`)
};

// googletest finds this overload by the argument's namespace and uses it to print a case.
void PrintTo(const RotationCase& c, std::ostream* os) {
    *os << (c.mode == RotateMode::Shortest ? "shortest"
            : c.mode == RotateMode::Full   ? "full"
                                           : "other")
        << " from " << c.from << " to " << c.to;
}

// WithParamInterface and not TestWithParam, because the fixture already derives from testing::Test
// and a second copy of that base would clash.
class RotationTest : public TweenFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTest, TurnsTheWayItIsAsked) {
    const RotationCase& c = GetParam();
    item.SetLocalEulerAngles({0, 0, c.from});
    RotateLocalTo(item, {0, 0, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(item.LocalEulerAngles().z, c.halfway, 1e-2);
    Frames(30);
    EXPECT_NEAR(item.LocalEulerAngles().z, c.end, 1e-3);
}

// Shortest wraps the difference into half a turn either way and adds it to the start: 350 to 10 is
// -340, so +20, ending at 370; 0 to 700 becomes -20; 0 to -190 becomes +170. Full goes straight to
// the given number, so 0 to 720 makes two turns. The end is not brought back into 0..360.
INSTANTIATE_TEST_SUITE_P(Modes, RotationTest,
                         ::testing::Values(RotationCase{350, 10, RotateMode::Shortest, 360, 370},
                                           RotationCase{350, 10, RotateMode::Full, 180, 10},
                                           RotationCase{0, 720, RotateMode::Full, 360, 720},
                                           RotationCase{0, 700, RotateMode::Shortest, -10, -20},
                                           RotationCase{0, -190, RotateMode::Shortest, 85, 170}),
                         testsupport::PrintedName());

TEST_F(TweenFixture, WorldRotationTweenReachesTheWorldAngle) {
    Object& parent = world.ActiveScene().CreateObject("Parent");
    parent.SetLocalEulerAngles({0, 0, 30});
    Object& child = parent.CreateChild("Child");
    RotateTo(child, {0, 0, 90}, 0.5f);
    Frames(30);
    EXPECT_NEAR(child.EulerAngles().z, 90.0f, 1e-3);
    // The parent contributes 30 of the 90 degrees, which leaves 60 for the child.
    EXPECT_NEAR(child.LocalEulerAngles().z, 60.0f, 1e-3);
}

TEST_F(TweenFixture, TweenOnADestroyedTargetDiesWithoutTouchingIt) {
    Object& doomed = world.ActiveScene().CreateObject("Doomed");
    bool completed = false;
    auto tween = MoveTo(doomed, {5, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    Frames(10);
    doomed.Destroy();
    Frames(100);  // freed at the end of the frame; the sanitizer build catches any touch
    EXPECT_FALSE(tween.IsActive());
    // Losing the target is an end without completion, so the callback must stay silent even though
    // 110 frames exceed the tween's 60.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenFixture, TweenOnAnObjectFreedWithItsSceneDiesWithoutTouchingIt) {
    // Replacing the scene frees its objects at once, with no destroy request first.
    auto tween = ScaleTo(item, 3.0f, 1.0f);
    Frames(5);
    world.ReplaceScene(world.NewScene("Next"));
    Frames(10);
    EXPECT_FALSE(tween.IsActive());
    // The end can still be asked for after the tween is gone, and reads as cancelled, not as
    // completed.
    EXPECT_TRUE(tween.AwaitEnd().IsCancelled());
}

TEST_F(TweenFixture, ValueTweenOfAComponentDiesWithItsComponent) {
    struct Gauge : Component {
        float fill = 0;
    };
    auto& gauge = item.AddComponent<Gauge>();
    Gauge* raw = &gauge;
    // The callbacks hold a bare pointer, valid only while the gauge lives. Passing the gauge as
    // the target ties the tween to it; the object carrying it lives on.
    auto tween = TweenValue<float>(
        gauge, [raw] { return raw->fill; }, [raw](float f) { raw->fill = f; }, 1.0f, 1.0f);
    Frames(5);
    gauge.Destroy();
    Frames(60);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, KillTweensOfStopsOnlyThatTargetsTweens) {
    Object& other = world.ActiveScene().CreateObject("Other");
    auto a = ScaleTo(item, 2.0f, 1.0f);
    auto b = MoveTo(item, {1, 1, 1}, 1.0f);
    auto c = MoveTo(other, {1, 1, 1}, 1.0f);
    Frames(5);
    EXPECT_EQ(KillTweensOf(item), 2u);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    // Tweens already killed are not counted again, even with no frame run in between.
    EXPECT_EQ(KillTweensOf(item), 0u);
}

TEST_F(TweenFixture, AwaitEndSucceedsOnCompletionAndIsCancelledByKill) {
    // Handle and name are taken by value, so they live in the coroutine's frame. The captured this
    // lives in the lambda itself, which therefore has to outlast the tasks made from it.
    auto waiter = [this](TweenHandle tween, std::string name) -> Task<> {
        // CatchCancel turns a cancelled wait into false; without it the cancellation would end the
        // task before it reached the journal.
        bool finished = co_await CatchCancel(tween.AwaitEnd());
        journal.push_back(name + (finished ? " completed" : " killed"));
    };
    auto done = MoveTo(item, {1, 0, 0}, 0.1f);
    auto killed = ScaleTo(item, 2.0f, 1.0f);
    StartTask(item, waiter(done, "move"));
    StartTask(item, waiter(killed, "scale"));
    Frames(3);
    killed.Kill();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scale killed"}));
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"scale killed", "move completed"}));
    EXPECT_TRUE(done.AwaitEnd().IsSucceeded());
    EXPECT_TRUE(killed.AwaitEnd().IsCancelled());
}

TEST_F(TweenFixture, AwaitingTheEndOfAMoveContinuesTheTask) {
    auto flight = [this]() -> Task<> {
        const glm::vec3 top(0, 10, 0);
        co_await MoveTo(item, top, 0.1f).AwaitEnd();
        // The cast cuts off decimals, so a y just below 10 would be written as 9.
        journal.push_back("arrived at " + std::to_string(static_cast<int>(item.Position().y)));
    };
    StartTask(item, flight);
    Frames(7);  // six steps to arrive, the task resumes in the next task phase
    EXPECT_EQ(journal, (std::vector<std::string>{"arrived at 10"}));
}

TEST_F(TweenFixture, CompletionCallbackRunsOnceAtTheEnd) {
    int calls = 0;
    MoveTo(item, {1, 0, 0}, 0.05f).OnComplete([&] { ++calls; });
    Frames(2);
    // 0.05 s is three frames, so after two the callback is still due. The ten that follow run well
    // past the end to show it is not called again.
    EXPECT_EQ(calls, 0);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
    auto tween = MoveTo(item, {3, 0, 0}, 0.0f);
    // Making the tween moves nothing, even with no duration; the jump belongs to the first step.
    EXPECT_EQ(item.Position().x, 0.0f);
    Frames(1);
    EXPECT_EQ(item.Position().x, 3.0f);
    EXPECT_TRUE(tween.IsCompleted());
}

}  // namespace
}  // namespace tweentest
