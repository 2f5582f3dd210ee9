// The frame-loop waits: game time, real time, next frame, conditions.
#include <stdexcept>

#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

// Frame-loop waits are timed by handing them to a small coroutine that awaits and then writes a
// text to the journal, so the frame in which the text appears is the frame in which the wait
// ended. Time advances 1/60 s per frame, which is why the delay tests stop at 29 frames, just
// short, and then run one more. The wait and the text are taken by value because they must live in
// the coroutine frame across the suspension.
Task<> Note(std::vector<std::string>& journal, FrameWait wait, std::string text) {
    co_await std::move(wait);
    journal.push_back(std::move(text));
}

TEST_F(TaskFixture, ScaledDelayStandsStillAtTimeScaleZeroAndUnscaledDoesNot) {
    StartTask(worker, Note(journal, DelayScaled(0.5f), "scaled"));
    StartTask(worker, Note(journal, DelayUnscaled(0.5f), "unscaled"));
    // Both delays were started at scale 1, so this also shows that the scale is applied as frames
    // pass and not fixed when the wait begins.
    world.GetTime().SetTimeScale(0);
    Frames(29);
    EXPECT_TRUE(journal.empty());
    Frames(1);  // 30 frames of 1/60 s: half a second of real time
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled"}));
    Frames(600);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled"}));  // game time has not moved at all
    world.GetTime().SetTimeScale(1);
    Frames(29);
    EXPECT_EQ(journal.size(), 1u);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(TaskFixture, ScaledDelayFollowsTheTimeScale) {
    StartTask(worker, Note(journal, DelayScaled(1.0f), "done"));
    // At scale 2 a frame is worth 1/30 s of game time: 29 frames give about 0.97 s, 30 give the
    // full second.
    world.GetTime().SetTimeScale(2);
    Frames(29);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(TaskFixture, WaitUntilFirstChecksAtTheNextFrameEvenWhenAlreadyTrue) {
    int checks = 0;
    bool open = true;
    StartTask(worker, Note(journal, WaitUntil([&] {
                               ++checks;
                               return open;
                           }),
                           "passed"));
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"passed"}));
}

TEST_F(TaskFixture, WaitUntilPollsOncePerFrame) {
    int checks = 0;
    bool open = false;
    StartTask(worker, Note(journal, WaitUntil([&] {
                               ++checks;
                               return open;
                           }),
                           "passed"));
    Frames(5);
    EXPECT_EQ(checks, 5);
    open = true;
    // The sixth check sees true and ends the wait, so the three frames after it add no checks.
    Frames(1);
    EXPECT_EQ(checks, 6);
    Frames(3);
    EXPECT_EQ(checks, 6);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TaskFixture, WaitUntilRegisteredBeforeTheTaskPhaseIsNotCheckedInThatFrame) {
    // Started from an update, before the task phase of the same frame.
    struct Starter : Component {
        int checks = 0;
        bool started = false;
        void OnUpdate() override {
            // Without this guard each update would start another task polling the same counter.
            if (started) return;
            started = true;
            StartTask(*this, [this]() -> Task<> {
                auto counted = [this] { return ++checks > 0; };
                co_await WaitUntil(counted);
            });
        }
    };
    auto& starter = object.AddComponent<Starter>();
    // The update starts the wait, and the task phase later in this frame passes it over. The next
    // frame checks once, and since counted is true from its first call, the wait ends there.
    Frames(1);
    EXPECT_EQ(starter.checks, 0);
    Frames(1);
    EXPECT_EQ(starter.checks, 1);
}

TEST_F(TaskFixture, ConditionThatThrowsFailsTheWaitingTask) {
    // The return type is spelled out because a lambda that just throws would deduce void, which is
    // no condition. The exception comes out of the co_await in Note, so the journal line after it
    // is never reached.
    auto task = StartTask(
        worker, Note(journal, WaitUntil([]() -> bool { throw std::runtime_error("bad poll"); }), "x"));
    Frames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, NextFrameResumesExactlyOneFrameLater) {
    auto counter = [this]() -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            journal.push_back(std::to_string(world.GetTime().FrameCount()));
        }
    };
    StartTask(worker, counter);
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace tasktest
