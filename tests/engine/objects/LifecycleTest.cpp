#include <gtest/gtest.h>

#include "engine/objects/World.h"

namespace {

using engine::Component;
using engine::Object;
using engine::World;

// Records every callback into a shared journal.
struct Recorder : Component {
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Note(const char* what) { journal->push_back(tag + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST(Lifecycle, RuntimeComponentGetsCreateAndEnableAtOnceThenFirstFrameBeforeUpdate) {
    World world;
    std::vector<std::string> j;
    Object& o = world.ActiveScene().CreateObject("A");
    o.AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (std::vector<std::string>{"a.create", "a.enable"}));
    world.RunFrames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"a.create", "a.enable", "a.first", "a.update", "a.late"}));
}

}  // namespace
