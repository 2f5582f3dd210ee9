// All of, any of, and completion sources.
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

// With 0 frames the loop is skipped and the task finishes without suspending. The frame counts let
// a test choose the order in which its tasks finish.
Task<int> ValueAfter(int frames, int value) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

// The message is taken by value because it is used only after the waits, when the caller's string
// may be gone.
Task<> FailAfter(int frames, std::string message) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> Idle(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
}

TEST_F(TaskFixture, WhenAllWaitsForEveryTaskAndKeepsTheirOrder) {
    std::vector<Task<int>> list;
    list.push_back(ValueAfter(3, 1));
    list.push_back(ValueAfter(1, 2));
    list.push_back(ValueAfter(0, 3));
    auto all = StartTask(worker, WhenAll(std::move(list)));
    // The tasks finish in the reverse of their list order. After two frames the first still needs
    // one more, so the whole is not complete.
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    Frames(1);
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskFixture, WhenAllFailsWhenOneFailsAfterTheOthersFinished) {
    LogCapture log;
    std::string caught;
    auto run = [&]() -> Task<> {
        try {
            co_await WhenAll(Idle(3), FailAfter(1, "dropped the tray"), Idle(2));
        } catch (const std::runtime_error& e) {
            caught = e.what();
            // The failure happens in frame 1, but WhenAll reports it only when the slowest task,
            // Idle(3), has finished, hence frame 3.
            journal.push_back("caught at frame " + std::to_string(world.GetTime().FrameCount()));
        }
    };
    StartTask(worker, run);
    Frames(5);
    EXPECT_EQ(caught, "dropped the tray");
    EXPECT_EQ(journal, (std::vector<std::string>{"caught at frame 3"}));
    EXPECT_FALSE(log.Contains("dropped the tray"));  // observed through the combined task
}

TEST_F(TaskFixture, WhenAllOfNothingCompletesAtOnce) {
    // With no task to wait for, nothing could complete the whole later, so it must be complete
    // when StartTask returns.
    auto all = StartTask(worker, WhenAll(std::vector<Task<>>{}));
    EXPECT_TRUE(all.IsSucceeded());
}

TEST_F(TaskFixture, WhenAllIsCancelledWhenOneTaskIsCancelled) {
    CancellationTokenSource source;
    auto cancellable = [&]() -> Task<> { co_await DelayScaled(10, source.Token()); };
    auto all = StartTask(worker, WhenAll(Idle(1), cancellable()));
    source.Cancel();
    // Idle(1) finishes normally, yet the one cancelled task makes the whole cancelled and not
    // succeeded.
    Frames(2);
    EXPECT_TRUE(all.IsCancelled());
}

TEST_F(TaskFixture, WhenAnyGivesTheFirstToFinishAndLeavesTheOthersRunning) {
    std::vector<Task<int>> list;
    list.push_back(ValueAfter(5, 10));
    list.push_back(ValueAfter(2, 20));
    list.push_back(ValueAfter(3, 30));
    auto any = StartTask(worker, WhenAny(std::move(list)));
    Frames(1);
    EXPECT_FALSE(any.IsCompleted());
    Frames(1);
    ASSERT_TRUE(any.IsSucceeded());
    // The result is the position in the list, not the value: 1 stands for ValueAfter(2, 20).
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_GT(Scheduler().SuspendedCount(), 0u);  // the slower ones go on
    Frames(5);
    EXPECT_EQ(Scheduler().SuspendedCount(), 0u);
}

TEST_F(TaskFixture, WhenAnyFailsWithTheFirstFinisherFailure) {
    // A failure counts as finishing. The second task throws in frame 1, before Idle(5) ends, so
    // its exception becomes the outcome.
    auto any = StartTask(worker, WhenAny(Idle(5), FailAfter(1, "first")));
    Frames(2);
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.Result(), std::runtime_error);
}

TEST_F(TaskFixture, WhenAnySkipsCancelledTasks) {
    CancellationTokenSource source;
    auto cancellable = [&]() -> Task<> { co_await DelayScaled(10, source.Token()); };
    auto any = StartTask(worker, WhenAny(cancellable(), Idle(3)));
    // The cancelled task ends first but does not count as a finisher, so WhenAny waits for Idle(3)
    // and gives its position, 1.
    source.Cancel();
    Frames(3);
    ASSERT_TRUE(any.IsSucceeded());
    EXPECT_EQ(any.Result(), 1u);
}

TEST_F(TaskFixture, CompletionSourceResumesItsAwaiterInTheTaskPhase) {
    TaskCompletionSource<int> answer;
    auto run = [&]() -> Task<> {
        int value = co_await answer.GetTask();
        journal.push_back("got " + std::to_string(value));
    };
    StartTask(worker, run);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    // Setting the result only stores it; the awaiter is resumed in the next frame run.
    EXPECT_TRUE(answer.TrySetResult(4));
    EXPECT_TRUE(journal.empty());  // not from inside the caller (a click handler, an SDK callback)
    // The first result stands: a second TrySetResult is refused with false, SetResult throws, and
    // the awaiter still gets 4.
    EXPECT_FALSE(answer.TrySetResult(2));
    EXPECT_THROW(answer.SetResult(2), InvalidOperationException);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"got 4"}));
}

TEST_F(TaskFixture, CompletionSourceCanFailOrCancel) {
    TaskCompletionSource<> failing, cancelled;
    failing.SetException(std::make_exception_ptr(std::runtime_error("sdk error")));
    cancelled.SetCancelled();
    // The outcome can be read from the task directly, with no awaiter and no frame run.
    EXPECT_TRUE(failing.GetTask().IsFaulted());
    EXPECT_THROW(failing.GetTask().Result(), std::runtime_error);
    EXPECT_TRUE(cancelled.GetTask().IsCancelled());
}

TEST_F(TaskFixture, AwaitingAnAlreadyCompletedSourceContinuesSynchronously) {
    TaskCompletionSource<> done;
    done.SetResult();
    StartTask(worker, [&]() -> Task<> {
        // The source is complete before the await, so the task does not suspend and the journal is
        // filled before StartTask returns.
        co_await done.GetTask();
        journal.push_back("on");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"on"}));
}

TEST_F(TaskFixture, DroppingAnUncompletedSourceCancelsItsWaiters) {
    auto source = std::make_unique<TaskCompletionSource<>>();
    auto task = StartTask(worker, [&, awaited = source->GetTask()]() mutable -> Task<> {
        FrameProbe probe(liveFrames);
        co_await awaited;
        journal.push_back("resumed");
    });
    // The waiter holds only the task, not the source. With the source gone nobody could complete
    // it, so its waiter is cancelled and does not hang.
    source.reset();
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, TwoTasksCanAwaitOneRunningTask) {
    TaskCompletionSource<int> source;
    auto shared = StartTask(Project(), [&]() -> Task<int> { co_return co_await source.GetTask() * 2; });
    // The name is taken by value, so each waiter keeps its own copy in its frame across the wait.
    auto waiter = [&](std::string name) -> Task<> {
        int value = co_await shared;
        journal.push_back(name + std::to_string(value));
    };
    StartTask(worker, waiter("a"));
    StartTask(worker, waiter("b"));
    // One frame carries the result through the whole chain: 5 is doubled to 10 by the shared task,
    // then both waiters resume in the order they began to wait.
    source.SetResult(5);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a10", "b10"}));
}

}  // namespace
}  // namespace tasktest
