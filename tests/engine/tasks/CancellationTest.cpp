// Owners, tokens and what ends a chain.
#include "engine/core/Log.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

// The wait and the text are taken by value, so they live in the coroutine frame across the
// suspension. The counter and the journal are references and must outlive the task. The probe is a
// local of the coroutine, so the count drops when the frame is freed, even if the code after the
// wait never runs.
Task<> Guarded(int& live, std::vector<std::string>& journal, FrameWait wait, std::string text) {
    FrameProbe probe(live);
    co_await std::move(wait);
    journal.push_back(std::move(text));
}

TEST_F(TaskFixture, DestroyingTheOwnerEndsTheWaitSilentlyAndFreesTheFrame) {
    LogCapture log;
    auto task = StartTask(worker, Guarded(liveFrames, journal, DelayScaled(1.0f), "continued"));
    // StartTask runs the body at once up to its first wait, so the probe is counted before any
    // frame has passed.
    EXPECT_EQ(liveFrames, 1);
    Frames(10);
    object.Destroy();
    Frames(100);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(task.IsCancelled());
    // Being cancelled is a normal end for a task and must not be logged as an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Scheduler().SuspendedCount(), 0u);
}

TEST_F(TaskFixture, DestroyRequestedInTheSameFrameStopsADueContinuation) {
    // The wait falls due in the frame where the object is asked to be destroyed: it must not run.
    struct Killer : Component {
        int frames = 0;
        void OnUpdate() override {
            // 30 frames of 1/60 s make up the 0.5 s delay below, so the request and the due
            // continuation meet in one frame. Change the two numbers together.
            if (++frames == 30) Owner().Destroy();
        }
    };
    object.AddComponent<Killer>();
    StartTask(worker, Guarded(liveFrames, journal, DelayScaled(0.5f), "continued"));
    Frames(40);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(TaskFixture, DestroyingAParentEndsTasksOfComponentsBelowIt) {
    Object& child = object.CreateChild("Child");
    auto& childWorker = child.AddComponent<Worker>();
    // One task belongs to a component of the child and one to the child itself; only the parent is
    // destroyed, so both must end through the hierarchy.
    StartTask(childWorker, Guarded(liveFrames, journal, NextFrame(), "child"));
    StartTask(child, Guarded(liveFrames, journal, NextFrame(), "object"));
    object.Destroy();
    Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(TaskFixture, WaitBoundToAnObjectsDestructionEndsWithIt) {
    // The task belongs to the project; only its wait is bound to the object.
    Object& other = world.ActiveScene().CreateObject("Other");
    auto task =
        StartTask(Project(), Guarded(liveFrames, journal, DelayScaled(1.0f, DestroyToken(other)), "bound"));
    other.Destroy();
    // One frame is far short of the 1 s delay, and the project owner lives on, so only the token
    // can have ended the task.
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, CancellingASourceEndsTheBoundWaitAndNothingAfterIt) {
    CancellationTokenSource source;
    auto chain = [&]() -> Task<> {
        FrameProbe probe(liveFrames);
        co_await DelayScaled(1.0f, source.Token());
        journal.push_back("after first");
        // This wait has no token. If cancelling merely cut the first wait short, the chain would
        // go on to here and the journal would not stay empty.
        co_await NextFrame();
        journal.push_back("after second");
    };
    auto task = StartTask(worker, chain);
    Frames(5);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(liveFrames, 0);
    Frames(100);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, AlreadyCancelledTokenEndsTheChainAtTheWait) {
    CancellationTokenSource source;
    source.Cancel();
    // Even a zero delay does not pass with a cancelled token: the task is already cancelled when
    // StartTask returns, with no frame run.
    auto task = StartTask(worker, Guarded(liveFrames, journal, DelayScaled(0.0f, source.Token()), "ran"));
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, LinkedSourceIsCancelledByAnyOfItsTokensOrByItself) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::Linked({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());  // links go one way

    auto own = CancellationTokenSource::Linked({a.Token()});
    // Cancelling the linked source itself must leave the token it was made from untouched, so
    // others that share that token go on.
    own.Cancel();
    EXPECT_TRUE(own.Token().IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST_F(TaskFixture, SourceTiedToAnObjectIsCancelledByItsDestructionAndCanBeReplaced) {
    auto source = CancellationTokenSource::TiedTo(object);
    EXPECT_FALSE(source.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    source = CancellationTokenSource::TiedTo(object);  // a fresh one, as a reused sound player does
    EXPECT_FALSE(source.IsCancellationRequested());
    object.Destroy();
    EXPECT_TRUE(source.IsCancellationRequested());  // asked to be destroyed counts at once
    Frames(1);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(TaskFixture, DefaultTokenIsNeverCancelled) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCancelled());
    EXPECT_FALSE(none.IsCancellationRequested());
}

TEST_F(TaskFixture, AwaitingACancelledTaskEndsTheAwaiterToo) {
    CancellationTokenSource source;
    // Captures stay in the closure and not in the coroutine frame, so a lambda called directly
    // like this must outlive its coroutine. That is why it is a named local.
    auto inner = [&]() -> Task<> { co_await DelayScaled(1.0f, source.Token()); };
    auto outer = [&]() -> Task<> {
        FrameProbe probe(liveFrames);
        // The outer task holds no token of its own; the cancellation reaches it only through this
        // await and ends it as well.
        co_await inner();
        journal.push_back("outer went on");
    };
    auto task = StartTask(worker, outer);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(TaskFixture, CatchCancelGoesOnAfterACancelledSequence) {
    auto source = CancellationTokenSource::TiedTo(object);
    auto sequence = [&]() -> Task<> {
        co_await DelayScaled(0.5f, source.Token());
        journal.push_back("first move");
        co_await DelayScaled(0.5f, source.Token());
        journal.push_back("second move");
    };
    // Starts as true, so the false expected below can only have come from CatchCancel.
    bool finished = true;
    auto execute = [&]() -> Task<> {
        finished = co_await CatchCancel(sequence());
        journal.push_back("execute ends");
    };
    auto task = StartTask(Project(), execute);
    // The first 0.5 s delay ends at frame 30, so after 31 frames the sequence is inside its second
    // delay when the source is cancelled.
    Frames(31);
    source.Cancel();
    Frames(1);
    EXPECT_FALSE(finished);
    // CatchCancel turns the cancellation into a false result, so the awaiting task runs on to its
    // end and counts as succeeded.
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(journal, (std::vector<std::string>{"first move", "execute ends"}));
}

TEST_F(TaskFixture, ReplacingTheSceneCancelsItsTasksWhileAProjectTaskGoesOn) {
    int projectTicks = 0;
    auto ticker = [&]() -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++projectTicks;
        }
    };
    auto projectTask = StartTask(Project(), ticker);
    auto componentTask = StartTask(worker, Guarded(liveFrames, journal, DelayScaled(1.0f), "component"));
    auto objectTask = StartTask(object, Guarded(liveFrames, journal, NextFrame(), "object"));
    auto sceneTask = StartTask(world.ActiveScene(),
                               Guarded(liveFrames, journal, WaitUntil([] { return false; }), "scene"));
    // The ticker has no probe, so only the three guarded tasks are counted.
    EXPECT_EQ(liveFrames, 3);

    // The scene's own destroy callbacks already see its tasks ended.
    struct Witness : Component {
        int* live;
        int* seen;
        Witness(int* l, int* s) : live(l), seen(s) {}
        void OnDestroy() override { *seen = *live; }
    };
    // -1 tells a callback that never ran from one that saw no live frames.
    int seenAtDestroy = -1;
    object.AddComponent<Witness>(&liveFrames, &seenAtDestroy);

    world.ReplaceScene(world.NewScene("Next"));
    // No frame has run since the replacement: the tasks are ended and OnDestroy is called within
    // ReplaceScene itself.
    EXPECT_EQ(seenAtDestroy, 0);
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(componentTask.IsCancelled());
    EXPECT_TRUE(objectTask.IsCancelled());
    EXPECT_TRUE(sceneTask.IsCancelled());
    Frames(3);
    // The ticker was already waiting before the replacement, so each of the three frames adds one
    // tick.
    EXPECT_EQ(projectTicks, 3);
    EXPECT_FALSE(projectTask.IsCompleted());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, TaskStartedForAGoneOwnerNeverRuns) {
    object.Destroy();
    // The body has no wait and would write to the journal at once if it were started. Destroy has
    // only been requested here, and that is enough to refuse the task.
    auto task = StartTask(worker, [this]() -> Task<> {
        journal.push_back("ran");
        co_return;
    });
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskFixture, TaskOfAPersistentObjectSurvivesASceneChange) {
    Object& keeper = world.ActiveScene().CreateObject("Keeper");
    // Must come before the scene is replaced, or the object and its task would end with the old
    // scene.
    keeper.MarkPersistent();
    auto task = StartTask(keeper, Guarded(liveFrames, journal, DelayScaled(0.5f), "kept"));
    world.ReplaceScene(world.NewScene("Next"));
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST_F(TaskFixture, DestroyingTheWorldFreesEveryWaitingFrame) {
    int live = 0;
    TaskCompletionSource<> never;  // outlives the world: only the world's end can free its waiter
    {
        World other;
        Object& o = other.ActiveScene().CreateObject("O");
        o.MarkPersistent();
        // Three kinds of wait, none of which can finish in the two frames run: a condition that
        // stays false, a 5 s delay and a source that is not completed. The count is kept outside
        // the block so that it can be read after the world is gone.
        StartTask(TaskOwner::Project(other), Guarded(live, journal, WaitUntil([] { return false; }), "x"));
        StartTask(o, Guarded(live, journal, DelayScaled(5), "y"));
        StartTask(TaskOwner::Project(other), [&live, task = never.GetTask()]() mutable -> Task<> {
            FrameProbe probe(live);
            co_await task;
        });
        EXPECT_EQ(live, 3);
        other.RunFrames(2);
    }
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace tasktest
