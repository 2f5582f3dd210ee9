/*
 * Drives scene loading through the world's frames: a test writes scene files, asks the loader for
 * one by name, runs a frame and inspects the active scene. LoadScene only files a request, and the
 * swap happens in the next frame's load phase. The order of construct, create, enable and destroy
 * calls is read from a journal shared by the recorder components, which is why it is cleared
 * before each test and again where earlier entries would get in the way.
 */
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace scenetest {
namespace {

using engine::Object;

// Name and tag are pasted into the JSON as they are, so they must not hold quotes or backslashes.
std::string OneRecorder(const std::string& name, const std::string& tag) {
    return R"({"objects": [{"name": ")" + name +
           R"(", "components": [{"type": "TestRecorder", "fields": {"tag": ")" + tag + R"("}}]}]})";
}

class SceneLoading : public testing::Test {
protected:
    TempContent content;
    engine::World world;
    // Declared last, so it is destroyed before the world and the folder it was built from.
    std::unique_ptr<engine::Content> loader;

    void SetUp() override { Journal().clear(); }
    // Built on first use, which lets a test write its scene files before the catalogue is made.
    engine::Content& Loader() {
        if (!loader) loader = std::make_unique<engine::Content>(world, content.Dir());
        return *loader;
    }
    // Gives null both when the object is missing and when it has no recorder, so one assertion
    // covers the two.
    Recorder* Find(const std::string& path) {
        Object* o = world.ActiveScene().Find(path);
        return o ? o->GetComponent<Recorder>() : nullptr;
    }
};

TEST_F(SceneLoading, TheCatalogueNamesEverySceneFileByItsStem) {
    content.Write("scenes/Level1.scene.json", "{}");
    content.Write("scenes/Start.scene.json", "{}");
    content.Write("scenes/notes.txt", "not a scene");
    content.Write("scenes/old/Level9.scene.json", "{}");
    // Only files directly in scenes with the full .scene.json ending count: notes.txt has another
    // ending and Level9 lies in a subfolder.
    EXPECT_EQ(Loader().Scenes().Names(), (std::vector<std::string>{"Level1", "Start"}));
    EXPECT_TRUE(Loader().Scenes().Has("Level1"));
    // Scene names are case sensitive.
    EXPECT_FALSE(Loader().Scenes().Has("level1"));
    EXPECT_FALSE(Loader().Scenes().Has("Level9"));
}

TEST_F(SceneLoading, ALoadCompletesInTheFramesLoadPhaseAndRunsFromTheNextFrame) {
    content.Write("scenes/Start.scene.json", OneRecorder("Logo", "logo"));
    content.Write("scenes/Level1.scene.json", OneRecorder("Cook", "cook"));
    Loader().LoadScene("Start");
    world.RunFrames(1);
    ASSERT_NE(Find("Logo"), nullptr);

    Loader().LoadScene("Level1");
    EXPECT_NE(Find("Logo"), nullptr);  // nothing changes before the frame's load phase
    Journal().clear();
    world.RunFrames(1);
    EXPECT_EQ(world.ActiveScene().Name(), "Level1");
    // The old scene is torn down before the new one is constructed, so components of the two never
    // run side by side.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"logo.destroy", "cook.construct", "cook.create", "cook.enable"}));
    Recorder* cook = Find("Cook");
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->updates, 0);
    world.RunFrames(1);
    EXPECT_EQ(cook->updates, 1);
}

TEST_F(SceneLoading, LoadingTheCurrentSceneAgainRebuildsItFromItsFile) {
    content.Write("scenes/Level1.scene.json", OneRecorder("Cook", "first"));
    Loader().LoadScene("Level1");
    // The first frame completes the load and the next two update the recorder, so a count of 0
    // after the reload can only come from a new component.
    world.RunFrames(3);
    Recorder* before = Find("Cook");
    ASSERT_NE(before, nullptr);
    // A handle is kept because the plain pointer dangles once the reload has destroyed the
    // component.
    engine::Handle<Recorder> old = engine::HandleOf(*before);

    // Rewritten under the same loader: the file is read again for each load, so the new tag must
    // show up.
    content.Write("scenes/Level1.scene.json", OneRecorder("Cook", "second"));
    Loader().LoadScene("Level1");
    world.RunFrames(1);
    EXPECT_FALSE(old);  // the old copy is gone
    Recorder* after = Find("Cook");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->tag, "second");
    EXPECT_EQ(after->updates, 0);
}

TEST_F(SceneLoading, TheSceneInstallerBindsBeforeAnyComponentIsInjected) {
    content.Write("scenes/Plain.scene.json", R"({"objects": []})");
    // The installer stands last in the file and its item is on an inactive object. It must still
    // bind first, with its reference already resolved, or the component on Early would be injected
    // without a counter and an item.
    content.Write("scenes/Level1.scene.json", R"({"objects": [
        {"name": "Early", "components": [{"type": "TestNeedsCounter"}, {"type": "TestRecorder"}]},
        {"name": "Bowl", "active": false, "components": [{"type": "TestItem", "fields": {"stepId": 4}}]},
        {"name": "Context", "components": [{"type": "TestInstaller", "fields": {"item": "Bowl"}}]}
    ]})");
    Loader().LoadScene("Level1");
    world.RunFrames(1);
    ASSERT_GE(Journal().size(), 3u);
    EXPECT_EQ(Journal()[0], "installer.bind");
    EXPECT_EQ(Journal()[1], "needs.construct");
    // A recorder without a tag signs the journal with the name of its object.
    EXPECT_EQ(Journal()[2], "Early.construct");
    auto* needs = world.ActiveScene().Find("Early")->GetComponent<NeedsCounter>();
    ASSERT_NE(needs->counter, nullptr);
    EXPECT_EQ(needs->counter->value, 42);
    ASSERT_NE(needs->item, nullptr);
    EXPECT_EQ(needs->item->stepId, 4);

    // Its bindings belong to its scene.
    Loader().LoadScene("Plain");
    world.RunFrames(1);
    // The container belongs to the scene, so the one asked here is Plain's, and TryResolve answers
    // null where nothing is bound.
    EXPECT_EQ(world.ActiveScene().GetContainer().TryResolve<Counter>(), nullptr);
}

TEST_F(SceneLoading, EveryComponentIsInjectedBeforeAnyIsCreated) {
    content.Write("scenes/Level1.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "TestRecorder"}]},
        {"name": "B", "components": [{"type": "TestRecorder"}], "children": [
            {"name": "C", "active": false, "components": [{"type": "TestRecorder"}]}]}
    ]})");
    Loader().LoadScene("Level1");
    world.RunFrames(1);
    // C is inactive, so it is constructed but neither created nor enabled. Injection covers the
    // whole scene first; after that each active object is created and enabled in turn.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.construct", "B.construct", "C.construct", "A.create",
                                                   "A.enable", "B.create", "B.enable"}));
}

TEST_F(SceneLoading, PersistentObjectsSurviveAndAReloadKeepsTheSurvivor) {
    content.Write("scenes/Start.scene.json", R"({"objects": [
        {"name": "Services", "persistent": true, "components": [{"type": "TestItem", "fields": {"stepId": 1}}],
         "children": [{"name": "Audio", "components": [{"type": "TestRecorder", "fields": {"tag": "audio"}}]}]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {"item": "Services", "target": "Services/Audio"}}]}
    ]})");
    content.Write("scenes/Level1.scene.json", OneRecorder("Cook", "cook"));
    Loader().LoadScene("Start");
    world.RunFrames(1);
    ASSERT_EQ(world.PersistentScene().RootCount(), 1u);
    // This reference stays valid across both loads below, because the persistent object is kept in
    // place and not rebuilt.
    Object& services = world.PersistentScene().Root(0);
    EXPECT_EQ(services.Name(), "Services");
    services.GetComponent<Item>()->stepId = 77;  // state that must survive

    Loader().LoadScene("Level1");
    world.RunFrames(1);
    ASSERT_EQ(world.PersistentScene().RootCount(), 1u);
    EXPECT_EQ(world.PersistentScene().Root(0).GetComponent<Item>()->stepId, 77);

    Journal().clear();
    Loader().LoadScene("Start");
    world.RunFrames(1);
    ASSERT_EQ(world.PersistentScene().RootCount(), 1u);  // not a second copy
    EXPECT_EQ(&world.PersistentScene().Root(0), &services);
    // The copy described in the file is dropped before its components are injected, so its
    // recorder leaves no trace in the journal.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "audio.construct"), 0);
    // The scene's references to it find the survivor.
    auto* probe = world.ActiveScene().Find("Probe")->GetComponent<Everything>();
    EXPECT_EQ(probe->item->stepId, 77);
    EXPECT_EQ(probe->target.Get(), services.Find("Audio"));
}

TEST_F(SceneLoading, ALoadOutlivedByItsCatalogueFailsWithoutHarm) {
    content.Write("scenes/Level1.scene.json", OneRecorder("Cook", "cook"));
    Loader().LoadScene("Level1");
    // The request is still waiting in the world when its loader goes away, so the frame has to
    // turn it into a logged error.
    loader.reset();
    engine::LogCapture log;
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to load scene 'Level1': The content catalogue is gone"));
    // Empty is the name of the scene a new world starts with, still active because the load
    // failed.
    EXPECT_EQ(world.ActiveScene().Name(), "Empty");
}

}  // namespace
}  // namespace scenetest
