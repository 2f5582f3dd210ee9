// Starting, finishing, failing and chaining tasks.
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

// Tasks run on a real world: the test bodies start coroutines owned by a component, step the loop
// with Frames and read the order of events from the shared journal. Answer, Twice and Outer chain
// without waiting for a frame, while StepsWithWaits and Throws suspend, which separates what runs
// inside StartTask from what needs the loop. A failure travels by one of three routes: to the
// awaiter, to whoever reads Result, or to the log when nobody took it.
Task<int> Answer(std::vector<std::string>& journal) {
    journal.push_back("answer");
    co_return 42;
}

Task<int> Twice(std::vector<std::string>& journal) {
    int a = co_await Answer(journal);
    // Answer returned 42 and FromResult wraps that same 42 in a finished task, so a + b is the 84
    // the test expects.
    int b = co_await Task<int>::FromResult(a);
    journal.push_back("twice");
    co_return a + b;
}

// Reference parameters stay references inside a coroutine frame, so journal and result must
// outlive the task.
Task<> Outer(std::vector<std::string>& journal, int& result) {
    journal.push_back("outer-start");
    result = co_await Twice(journal);
    journal.push_back("outer-end");
}

TEST_F(TaskFixture, NestedAwaitsOfFinishedTasksRunSynchronously) {
    int result = 0;
    auto task = StartTask(worker, Outer(journal, result));
    // Everything ran inside StartTask: no frame of the loop was needed.
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(result, 84);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-start", "answer", "twice", "outer-end"}));
    EXPECT_EQ(Scheduler().SuspendedCount(), 0u);
}

TEST_F(TaskFixture, AwaitingAReadyMadeCompletedTaskDoesNotSuspend) {
    auto run = [&]() -> Task<> {
        journal.push_back("before");
        co_await Task<>::Completed();
        journal.push_back("after");
    };
    StartTask(worker, run);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
}

Task<> StepsWithWaits(std::vector<std::string>& journal) {
    journal.push_back("a");
    co_await NextFrame();
    journal.push_back("b");
    // Zero and negative delays finish without suspending, so b, c and d are all written in the one
    // frame that ends the NextFrame wait.
    co_await DelayScaled(0.0f);
    journal.push_back("c");
    co_await DelayScaled(-1.0f);
    journal.push_back("d");
}

TEST_F(TaskFixture, FireAndForgetRunsUpToItsFirstSuspensionAndDelayOfZeroCompletesAtOnce) {
    auto task = StartTask(worker, StepsWithWaits(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(TaskFixture, TaskDoesNothingUntilStarted) {
    {
        Task<int> lazy = Answer(journal);
        EXPECT_FALSE(lazy.IsStarted());
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_TRUE(journal.empty());  // dropped unstarted: never ran, frame freed (the sanitizer build checks)
}

// The frame keeps just the pointer, so message must stay valid across the wait; string literals
// do. Waiting first makes the throw happen in the loop and not inside StartTask.
Task<> Throws(const char* message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST_F(TaskFixture, FireAndForgetFailureIsLoggedWithTheTaskNameAndOwner) {
    LogCapture log;
    StartTask(worker, Throws("burnt toast"), "Bake");
    EXPECT_FALSE(log.Contains("burnt toast"));
    Frames(1);
    ASSERT_TRUE(log.Contains(LogLevel::Error, "burnt toast"));
    EXPECT_TRUE(log.Contains("'Bake'"));
    EXPECT_TRUE(log.Contains("Holder"));
}

TEST_F(TaskFixture, AwaitedFailureRethrowsInTheAwaiterAndIsNotLogged) {
    LogCapture log;
    std::string caught;
    auto run = [&]() -> Task<> {
        try {
            // The exception crosses co_await with its own type, so the handler below matches. Once
            // caught, it no longer counts against the outer task, which ends as succeeded.
            co_await Throws("spilled");
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto task = StartTask(worker, run);
    Frames(1);
    EXPECT_EQ(caught, "spilled");
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(log.Contains("spilled"));
}

TEST_F(TaskFixture, KeptTaskLogsItsFailureOnlyIfDroppedUnread) {
    LogCapture log;
    {
        auto kept = StartTask(worker, Throws("read"));
        Frames(1);
        ASSERT_TRUE(kept.IsFaulted());
        // Result rethrows the stored exception and thereby marks it as seen, so dropping the
        // handle at the end of this block logs nothing. The second block never asks, and its
        // failure is logged when the handle goes.
        EXPECT_THROW(kept.Result(), std::runtime_error);
    }
    EXPECT_FALSE(log.Contains("read"));
    {
        auto kept = StartTask(worker, Throws("unread"));
        Frames(1);
        EXPECT_FALSE(log.Contains("unread"));  // still held: someone may look at it
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unread"));
}

TEST_F(TaskFixture, ResultOfAPendingTaskThrows) {
    auto task = StartTask(worker, Throws("later"));
    EXPECT_THROW(task.Result(), InvalidOperationException);
    Frames(1);
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskFixture, LambdaCapturesOutliveSuspensions) {
    std::string label = "captured";
    int live = 0;
    // A coroutine lambda reaches its captures through the closure object, not through its frame.
    // This closure is a temporary, so the started task has to keep it alive until the body ends,
    // or label would dangle after the wait.
    StartTask(worker, [label, &live, this]() -> Task<> {
        FrameProbe probe(live);
        co_await NextFrame();
        journal.push_back(label);
    });
    label = "changed";
    EXPECT_EQ(live, 1);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"captured"}));
    EXPECT_EQ(live, 0);
}

TEST_F(TaskFixture, ResumptionsOfOneFrameFollowRegistrationOrder) {
    // These tasks come from calling the lambda directly, so they use this local closure, which
    // must outlive the frames run below. The name is passed by value and lives in the coroutine
    // frame.
    auto waiter = [this](std::string name, int frames) -> Task<> {
        for (int i = 0; i < frames; ++i)
            co_await NextFrame();
        journal.push_back(name);
    };
    StartTask(worker, waiter("first", 2));
    StartTask(worker, waiter("second", 1));
    StartTask(worker, waiter("third", 2));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
    // In the first frame "first" and "third" resumed and waited again in that order, so they
    // finish here in the same order.
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first", "third"}));
}

TEST_F(TaskFixture, ChildStartedFromATaskRunsInTheTaskPhase) {
    // Tasks resume in the frame's task phase: after updates, before late updates.
    struct Phases : Component {
        std::vector<std::string>* journal;
        explicit Phases(std::vector<std::string>* j) : journal(j) {}
        void OnUpdate() override { journal->push_back("update"); }
        void OnLateUpdate() override { journal->push_back("late"); }
    };
    auto& phases = object.AddComponent<Phases>(&journal);
    StartTask(phases, [this]() -> Task<> {
        co_await NextFrame();
        journal.push_back("task");
    });
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "task", "late"}));
}

}  // namespace
}  // namespace tasktest
