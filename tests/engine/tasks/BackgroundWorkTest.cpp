// Work of another thread awaited by a task: a window's frames run on, a headless run's frame holds.
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/tasks/BackgroundWork.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

class BackgroundWorkTest : public TaskFixture {
protected:
    ~BackgroundWorkTest() override { SetFramesWaitForBackgroundWork(false); }
};

Task<> Record(std::vector<std::string>& journal, std::future<std::string> work) {
    try {
        journal.push_back(co_await AwaitBackgroundWork(std::move(work)));
    } catch (const std::exception& e) {
        journal.push_back(std::string("error: ") + e.what());
    }
}

TEST_F(BackgroundWorkTest, AWindowsFramesRunOnUntilTheWorkIsDone) {
    SetFramesWaitForBackgroundWork(false);
    std::promise<std::string> work;
    StartTask(worker, Record(journal, work.get_future()));
    Frames(5);
    EXPECT_TRUE(journal.empty());
    work.set_value("read");
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"read"}));
}

TEST_F(BackgroundWorkTest, AHeadlessFrameHoldsUntilTheWorkIsDoneHoweverLongItTakes) {
    SetFramesWaitForBackgroundWork(true);
    std::promise<std::string> work;
    // Finished by another thread a while after the task asks, as a busy machine's file read would be.
    std::thread late([&work] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        work.set_value("read");
    });
    StartTask(worker, Record(journal, work.get_future()));
    Frames(1);
    late.join();
    EXPECT_EQ(journal, (std::vector<std::string>{"read"}));
}

TEST_F(BackgroundWorkTest, TheWorksErrorReachesTheTaskEitherWay) {
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        journal.clear();
        SetFramesWaitForBackgroundWork(hold);
        std::promise<std::string> work;
        work.set_exception(std::make_exception_ptr(std::runtime_error("disk gone")));
        StartTask(worker, Record(journal, work.get_future()));
        Frames(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"error: disk gone"}));
    }
}

}  // namespace
}  // namespace tasktest
