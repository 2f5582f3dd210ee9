// The app as the executable runs it: the engine's services bound before the game's start-up, scenes
// from the content folder, input scripts playing them, the content check and the exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/audio/AudioInstall.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Object.h"
#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/InputScriptRunner.h"
#include "engine/render/PicturePreparer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Content.h"
#include "engine/sdk/HostInfo.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tweens/TweenRunner.h"
#include "support/TempFolder.h"

namespace apptest {

// Follows the pointer while pressed and counts what it heard.
class DragProbe : public engine::Component, public engine::IPointerHandler {
public:
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
    // Only x and y follow the pointer; z is kept. The object's final place therefore tells where
    // the last drag event was.
    void OnPointerDrag(const engine::PointerEventData& data) override {
        ++drags;
        Owner().SetPosition({data.worldPosition.x, data.worldPosition.y, Owner().Position().z});
    }
    void OnPointerUp(const engine::PointerEventData&) override { ++ups; }
};

// Loads another scene by name after some frames, as the game's scene loader would.
class SceneSwitch : public engine::Component {
public:
    std::string scene;
    int afterFrames = 1;
    // These names are the keys a scene file uses under "fields", as the Start scene below does.
    static constexpr auto Fields() {
        return std::tuple{engine::Field("scene", &SceneSwitch::scene),
                          engine::Field("afterFrames", &SceneSwitch::afterFrames)};
    }
    // The container is handed over here, so the pointer is null until Construct has run, and
    // OnUpdate relies on it.
    void Construct(engine::Container& c) override { _loading = &c.Resolve<engine::ISceneLoading>(); }
    void OnUpdate() override {
        // The count must hit zero exactly: from 20 the scene is loaded in the 20th update, and
        // later updates go negative and load nothing. A start of 0 becomes -1 at once and does not
        // load.
        if (--afterFrames == 0) _loading->LoadScene(scene);
    }

private:
    engine::ISceneLoading* _loading = nullptr;
};

}  // namespace apptest

ENGINE_REGISTER_COMPONENT(apptest::DragProbe, "TestDragProbe")
ENGINE_REGISTER_COMPONENT(apptest::SceneSwitch, "TestSceneSwitch")

namespace {

using engine::App;
using engine::AppOptions;

// "Kitchen" is the scene's file name without ".scene.json". The type must match the name
// registered above.
const char* kStart = R"({"objects": [{"name": "Loader", "components": [
    {"type": "TestSceneSwitch", "fields": {"scene": "Kitchen", "afterFrames": 20}}]}]})";
// The egg needs its collider for the pointer to hit it and the probe to hear of it. From egg to
// bowl the way is 6 units right and 1 down.
const char* kKitchen = R"({"objects": [{"name": "Table", "children": [
    {"name": "Egg", "position": [-3, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"type": "TestDragProbe"}]},
    {"name": "Bowl", "position": [3, -1]}]}]})";

// Each test gets a content folder with two sound scenes and a broken one. The broken one does no
// harm to a run that does not load it, but it fails validation, which looks at all of them.
class AppWithContent : public testing::Test {
protected:
    // As a member of the fixture, the folder outlives the apps, which are locals of the test
    // bodies.
    testsupport::TempFolder folder;

    void SetUp() override {
        folder.Write("content/scenes/Start.scene.json", kStart);
        folder.Write("content/scenes/Kitchen.scene.json", kKitchen);
        folder.Write(
            "content/scenes/Broken.scene.json",
            R"({"objects": [{"name": "Egg", "components": [{"type": "BoxCollider2D", "fields": {"radius": 1}}]}]})");
    }

    AppOptions Options(int frames) const {
        AppOptions o;
        o.headless = true;
        o.frames = frames;
        o.contentDir = (folder.Path() / "content").string();
        o.dataDir = (folder.Path() / "data").string();
        return o;
    }
    // Each call uses the same file name, so a test with several scripts must run its apps one
    // after the other, as the exit code test does.
    std::string Script(const std::string& text) const {
        folder.Write("play.input", text);
        return (folder.Path() / "play.input").string();
    }
};

TEST_F(AppWithContent, TheEnginesServicesAreBoundBeforeTheGameInstalls) {
    AppOptions o = Options(1);
    o.editor = true;
    auto backend = std::make_shared<engine::HeadlessBackend>();
    App app(o, backend);
    // The expectations sit inside the hook, because what counts is the state at that moment. Were
    // the hook never called they would be skipped silently, so this flag is checked after the run.
    bool installed = false;
    app.GetHooks().installGame = [&](App& a) {
        installed = true;
        engine::Container& c = a.GetWorld().ProjectContainer();
        EXPECT_TRUE(c.HasBinding<engine::TaskScheduler>());
        EXPECT_TRUE(c.HasBinding<engine::TweenRunner>());
        // The cast checks which kind of audio backend was bound, not just that there is one; it
        // also gives null when nothing is bound.
        EXPECT_NE(dynamic_cast<engine::HeadlessAudioBackend*>(c.TryResolve<engine::IAudioBackend>()),
                  nullptr);
        EXPECT_TRUE(engine::sdk::IsEditor(c));
        EXPECT_TRUE(c.Resolve<engine::IApplicationInfo>().IsEditor());
        EXPECT_EQ(c.Resolve<engine::IApplicationInfo>().PersistentDataPath(), folder.Path() / "data");
        EXPECT_TRUE(c.Resolve<engine::ISceneLoading>().HasScene("Kitchen"));
        // Comparing addresses shows that the game gets the app's own content object and not a
        // second one.
        EXPECT_EQ(&c.Resolve<engine::Content>(), &a.GetContent());
        // Links and the clipboard go through the backend.
        EXPECT_TRUE(c.Resolve<engine::IUrlOpener>().OpenUrl("https://example.org/recipes"));
        // With this backend, sharing ends in the clipboard, which is read back after the run.
        c.Resolve<engine::IShareSheet>().Share("https://example.org/share",
                                               [](engine::ShareResult, const std::string&) {});
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(installed);
    EXPECT_EQ(backend->OpenedUrls(), (std::vector<std::string>{"https://example.org/recipes"}));
    EXPECT_EQ(backend->GetClipboardText(), "https://example.org/share");
}

// Drawn pictures can always be made again, so they are kept with the user's caches, away from the
// saves; a data folder chosen on the command line keeps them beside it, leaving the user's own alone.
TEST_F(AppWithContent, DrawnPicturesAreKeptInTheCacheFolderOrBesideAChosenDataFolder) {
    struct Variable {
        const char* name;
        // Empty means the variable was not set, which differs from set to nothing: the former is
        // unset again, the latter set back.
        std::optional<std::string> was;
    };
    std::vector<Variable> variables{{"XDG_CACHE_HOME", {}}, {"XDG_DATA_HOME", {}}};
    for (Variable& v : variables) {
        if (const char* value = std::getenv(v.name)) v.was = value;
        // Each variable points to a folder of its own name, so the resulting path shows which of
        // the two was used.
        setenv(v.name, (folder.Path() / v.name).c_str(), 1);
    }
    std::filesystem::path withoutDataDir, withDataDir;
    {
        AppOptions o = Options(1);
        // With no data folder chosen, the place comes from the environment and the identity's
        // folder name: XDG_CACHE_HOME, then "kitchen", then "picture-cache".
        o.dataDir.clear();
        o.identity.dataFolder = "kitchen";
        App app(o, std::make_shared<engine::HeadlessBackend>());
        ASSERT_FALSE(app.Start().has_value());
        // The preparer is shared by the whole process, so its folder is copied while this app
        // still lives and before the next one sets its own.
        withoutDataDir = engine::PicturePreparer::Shared().Cache().Folder();
    }
    {
        App app(Options(1), std::make_shared<engine::HeadlessBackend>());
        ASSERT_FALSE(app.Start().has_value());
        withDataDir = engine::PicturePreparer::Shared().Cache().Folder();
    }
    for (const Variable& v : variables)
        v.was ? setenv(v.name, v.was->c_str(), 1) : unsetenv(v.name);
    EXPECT_EQ(withoutDataDir, folder.Path() / "XDG_CACHE_HOME" / "kitchen" / "picture-cache");
    EXPECT_EQ(withDataDir, folder.Path() / "data" / "picture-cache");
}

TEST_F(AppWithContent, AScriptWaitsForALaterSceneAndDragsOnItsCollider) {
    AppOptions o = Options(90);
    o.scene = "Start";
    // The script starts while the Start scene is shown, which has no Table/Egg. The switch comes
    // after 20 frames, a third of a second at 60 frames a second, well within the 2 seconds the
    // script waits; the drag then takes 18 of the 90 frames.
    o.inputScript = Script("wait-active \"Table/Egg\" 2\ndrag \"Table/Egg\" \"Table/Bowl\" 0.3\n");
    App app(o);
    EXPECT_EQ(app.Run(), 0);
    ASSERT_NE(app.GetInputScript(), nullptr);
    EXPECT_TRUE(app.GetInputScript()->IsFinished());
    EXPECT_FALSE(app.GetInputScript()->Failed()) << app.GetInputScript()->ErrorText();

    engine::Object* egg = app.GetWorld().ActiveScene().Find("Table/Egg");
    ASSERT_NE(egg, nullptr) << "the script's scene was loaded by the start scene";
    auto* probe = egg->GetComponent<apptest::DragProbe>();
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_GE(probe->drags, 18);  // every frame of the 0.3 s move, and one more at its end
    // The probe puts the egg where the pointer is, so the egg ends on the bowl at (3, -1).
    EXPECT_NEAR(egg->Position().x, 3.0f, 0.05f);
    EXPECT_NEAR(egg->Position().y, -1.0f, 0.05f);
}

TEST_F(AppWithContent, ExitCodesTellHowTheRunWent) {
    struct Case {
        const char* name;
        std::string scene;
        std::string script;
        int exitCode;
        // Text expected in an error line, or null when the case should succeed and no message is
        // looked for.
        const char* logged;
    };
    const Case cases[] = {
        {"a scene and a script that play through", "Kitchen", "drag \"Table/Egg\" 0 0 0.1\n", 0, nullptr},
        {"an unknown scene", "Pantry", "", 1, "No scene named 'Pantry'"},
        {"a broken scene", "Broken", "", 1,
         "scenes/Broken.scene.json: object 'Egg', component 'BoxCollider2D', field 'radius': unknown field"},
        {"a script that fails", "Kitchen", "wait-active \"Table/Lid\" 0.2\n", 1, "did not become active"},
        {"a script that cannot be read", "Kitchen", "dragg \"Table/Egg\"\n", 1, "unknown command \"dragg\""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying a later one.
        engine::LogCapture log;
        // Thirty frames are half a second, enough for the 0.1 s drag and for the 0.2 s wait to run
        // out.
        AppOptions o = Options(30);
        o.scene = c.scene;
        if (!c.script.empty()) o.inputScript = Script(c.script);
        App app(o);
        EXPECT_EQ(app.Run(), c.exitCode) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
        }
        if (c.exitCode == 0) {
            // The end of the script does not end the run: the drag takes about 6 frames, and the
            // app still goes on to its limit of 30.
            EXPECT_EQ(app.FramesRun(), 30) << c.name;
        }
    }
}

TEST_F(AppWithContent, ValidationPrintsTheProblemsAndFailsOnThem) {
    // The broken folder has to come first, since the second round deletes the broken scene for
    // good.
    for (bool broken : {true, false}) {
        if (!broken) std::filesystem::remove(folder.Path() / "content/scenes/Broken.scene.json");
        AppOptions o = Options(0);
        o.validate = true;
        App app(o);
        testing::internal::CaptureStdout();
        int code = app.Run();
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, broken ? 1 : 0) << printed;
        // Comparing with `broken` checks both ways: the problem is printed when it is there and
        // not printed when it is gone.
        EXPECT_EQ(printed.find("field 'radius': unknown field") != std::string::npos, broken) << printed;
        EXPECT_NE(printed.find(broken ? "checked 3 scene(s)" : "checked 2 scene(s)"), std::string::npos)
            << printed;
        EXPECT_EQ(app.FramesRun(), 0);
    }
}

// No content folder is set, so the default one is checked. Whatever validation prints is shown
// when the test fails.
TEST(AppValidation, TheGamesOwnContentIsSound) {
    AppOptions o;
    o.validate = true;
    App app(o);
    testing::internal::CaptureStdout();
    int code = app.Run();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << printed;
}

}  // namespace
