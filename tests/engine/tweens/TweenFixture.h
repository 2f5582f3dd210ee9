#pragma once
// A world with one object to tween; frames are the headless 1/60 s step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // before the world: callbacks may still write while it ends
    engine::World world;
    engine::Object& item = world.ActiveScene().CreateObject("Item");

    void Frames(int count) { world.RunFrames(count); }
    size_t Running() { return engine::TweenRunner::Of(world).ActiveCount(); }
};

}  // namespace tweentest
