// The list of tasks still waiting: what a run that stops short prints, so that a level author sees
// which task of which object held the level up.
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

Task<> Simmer() {
    auto wait = DelayScaled(1.0f);
    co_await wait;
}

// The wait sits in a task the named one awaits: the list still names the task that was started.
Task<> Cook() {
    auto simmer = Simmer();
    co_await simmer;
}

Task<> Listen(const bool& heard) {
    auto wait = WaitUntil([&heard] { return heard; });
    co_await wait;
}

Task<> AwaitResult(Task<int> result) {
    co_await result;
}

Task<> Blink() {
    auto wait = NextFrame();
    co_await wait;
}

std::vector<std::string> Lines(const std::vector<WaitingTask>& tasks) {
    std::vector<std::string> lines;
    for (const WaitingTask& t : tasks)
        lines.push_back(t.name + " | " + t.owner + " | " + t.waitingFor);
    return lines;
}

TEST_F(TaskFixture, WaitingTasksAreListedWithTheirNamesOwnersAndWaitsUntilTheyEnd) {
    bool heard = false;
    TaskCompletionSource<int> answer;
    StartTask(worker, Cook(), "Cook");
    StartTask(Project(), Listen(heard), "Listen");
    StartTask(object, AwaitResult(answer.GetTask()), "AwaitAnswer");
    Frames(15);  // a quarter of the second of the delay
    StartTask(worker, Blink());

    EXPECT_EQ(Lines(Scheduler().Waiting()),
              (std::vector<std::string>{
                  "Cook | component " + worker.TypeLabel() +
                      " on 'Holder' | a delay, 0.75 s of "
                      "game time left",
                  "Listen | the project | a condition to hold",
                  "(unnamed) | component " + worker.TypeLabel() + " on 'Holder' | the next frame",
                  "AwaitAnswer | object 'Holder' | a result from outside the frame loop"}));
    const std::string text = DescribeWaiting(Scheduler().Waiting());
    EXPECT_EQ(text.substr(0, text.find('\n')), "4 tasks are waiting:");
    EXPECT_NE(text.find("\n  'Listen' of the project, for a condition to hold"), std::string::npos) << text;

    heard = true;
    answer.TrySetResult(42);
    Frames(60);
    EXPECT_TRUE(Scheduler().Waiting().empty());
    EXPECT_EQ(DescribeWaiting(Scheduler().Waiting()), "no task is waiting");
}

TEST_F(TaskFixture, TasksOfADestroyedOwnerAreNoLongerListed) {
    StartTask(worker, Cook(), "Cook");
    Frames(1);
    ASSERT_EQ(Scheduler().Waiting().size(), 1u);
    object.Destroy();
    Frames(1);
    EXPECT_TRUE(Scheduler().Waiting().empty()) << DescribeWaiting(Scheduler().Waiting());
}

}  // namespace
}  // namespace tasktest
