// A tween that throws: it is logged with its target and killed, and every other tween goes on.
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace tweentest {
namespace {

using namespace engine;

// One parameterised body runs a table of tweens that throw from a getter, a setter, inside a
// sequence or in a sequence callback, with healthy tweens around them that must still finish. Each
// entry carries a function and not a tween, because the table is built before any fixture world
// exists. Two further tests look at what follows a failure: a sequence stops at the throwing
// callback, while a tween whose completion callback throws still counts as completed.
struct FailureCase {
    const char* name;
    // Starts the tween that throws, on the fixture's world and its object "Item".
    std::function<TweenHandle(World&, Object&)> start;
    // Looked up as a part of the logged error, so an entry may break off early, as the one with
    // the open bracket does.
    const char* loggedTarget;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrowingTweenTest : public TweenFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ThrowingTweenTest, IsLoggedWithItsTargetAndKilledWhileTheOthersGoOn) {
    Object& before = world.ActiveScene().CreateObject("Before");
    Object& after = world.ActiveScene().CreateObject("After");
    LogCapture log;
    auto first = MoveTo(before, {4, 0, 0}, 0.5f);
    // Made between the two healthy tweens, so removing it must disturb neither the one before nor
    // the one after it.
    TweenHandle failing = GetParam().start(world, item);
    auto last = MoveTo(after, {0, 4, 0}, 0.5f);

    // 40 frames are 0.67 s, longer than any tween here lasts.
    Frames(40);

    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(failing.IsCompleted());
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_EQ(before.Position().x, 4.0f);
    EXPECT_EQ(after.Position().y, 4.0f);
    EXPECT_EQ(log.Count("Exception in"), 1u);  // once: it is not run again
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().loggedTarget)) << GetParam().name;
    EXPECT_TRUE(log.Contains("broken on purpose"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ThrowingTweenTest,
    ::testing::Values(
        FailureCase{"Getter",
                    [](World&, Object& item) {
                        // The getter throws when the tween reads its start value, so the empty
                        // setter is never given one. In the next entry the getter works and the
                        // first write throws.
                        return TweenValue<float>(
                            item, []() -> float { throw std::runtime_error("broken on purpose"); },
                            [](float) {}, 1.0f, 0.5f);
                    },
                    "tween of object 'Item'"},
        FailureCase{"Setter",
                    [](World&, Object& item) {
                        return TweenValue<float>(
                            item, [] { return 0.0f; },
                            [](float) { throw std::runtime_error("broken on purpose"); }, 1.0f, 0.5f);
                    },
                    "tween of object 'Item'"},
        FailureCase{"TweenInASequence",
                    [](World& world, Object& item) {
                        Sequence seq = NewSequence(world);
                        seq.AppendInterval(0.1f).Append(TweenValue<float>(
                            item, [] { return 0.0f; },
                            [](float) { throw std::runtime_error("broken on purpose"); }, 1.0f, 0.2f));
                        // The handle is the sequence's, so the checks on failing require that one
                        // broken tween inside kills the whole sequence.
                        return TweenHandle(seq);
                    },
                    "tween of object 'Item' in a sequence"},
        FailureCase{"SequenceCallback",
                    [](World& world, Object& item) {
                        Sequence seq = NewSequence(world);
                        seq.Append(MoveTo(item, {1, 0, 0}, 0.1f))
                            .AppendCallback([] { throw std::runtime_error("broken on purpose"); })
                            .Append(MoveTo(item, {2, 0, 0}, 0.1f));
                        return TweenHandle(seq);
                    },
                    "callback of a sequence (tween of object 'Item'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, SequenceStopsAtItsThrowingCallbackAndKillsItsOwnTweens) {
    LogCapture log;
    Sequence seq = NewSequence(world);
    // The first move ends after 6 frames with x at 1. Both callbacks are due at that same moment,
    // but the throw ends the sequence before the second one runs, and the move to 2 never starts.
    seq.Append(MoveTo(item, {1, 0, 0}, 0.1f))
        .AppendCallback([] { throw std::runtime_error("broken on purpose"); })
        .AppendCallback([this] { journal.push_back("after the failure"); })
        .Append(MoveTo(item, {2, 0, 0}, 0.1f));
    Frames(30);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(item.Position().x, 1.0f);
    EXPECT_EQ(KillTweensOf(item), 0u);
    EXPECT_TRUE(seq.AwaitEnd().IsCancelled());
}

TEST_F(TweenFixture, ThrowingCompletionCallbackNamesItsTweenAndTheTweenStillCompletes) {
    LogCapture log;
    // The move has already landed when this runs, so the exception is logged without turning the
    // result into a kill.
    auto tween =
        MoveTo(item, {1, 0, 0}, 0.05f).OnComplete([] { throw std::runtime_error("broken on purpose"); });
    Frames(10);
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "completion callback of tween of object 'Item'"));
}

}  // namespace
}  // namespace tweentest
