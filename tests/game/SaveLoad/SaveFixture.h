#pragma once
// A world whose frame loop resumes the save tasks, and a temporary data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "FileBytes.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"
#include "support/RealWork.h"

namespace saveload_test {

class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() { engine::Log::SetConsoleEnabled(false); }

    engine::World world;
    TempFolder folder;

    // Starts the task under the project and runs frames until it has finished. File work happens on
    // a background thread, so frames are paced by the clock; the bound only keeps a broken build
    // from hanging.
    template <class T>
    engine::Task<T> RunToEnd(engine::Task<T> task) {
        engine::RunningTask<T> running =
            engine::StartTask(engine::TaskOwner::Project(world), std::move(task));
        EXPECT_TRUE(testsupport::RunFramesUntil(world, [&running] { return running.IsCompleted(); }))
            << "the task did not finish";
        return running;
    }

    // The task's value; its failure is rethrown.
    template <class T>
    T Await(engine::Task<T> task) {
        engine::Task<T> done = RunToEnd(std::move(task));
        if constexpr (std::is_void_v<T>)
            done.Result();
        else
            return done.Result();
    }
};

}  // namespace saveload_test
