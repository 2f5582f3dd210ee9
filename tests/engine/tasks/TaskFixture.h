#pragma once
// A tiny world for task tests: a scene with one object carrying a component that owns tasks, and a
// counter of live coroutine frames (a FrameProbe lives in each frame under test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"

namespace tasktest {

struct Worker : engine::Component {};

// Counts itself while alive: a coroutine holding one shows whether its frame was freed.
class FrameProbe {
public:
    explicit FrameProbe(int& live) : _live(&live) { ++*_live; }
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { --*_live; }

private:
    int* _live;
};

class TaskFixture : public ::testing::Test {
protected:
    // Declared before the world: its teardown frees frames that still write here.
    std::vector<std::string> journal;
    int liveFrames = 0;
    engine::World world;
    engine::Object& object = world.ActiveScene().CreateObject("Holder");
    Worker& worker = object.AddComponent<Worker>();

    engine::TaskScheduler& Scheduler() { return engine::TaskScheduler::Of(world); }
    engine::TaskOwner Project() { return engine::TaskOwner::Project(world); }
    void Frames(int count) { world.RunFrames(count); }
};

}  // namespace tasktest
