// Creation, activation and frame callbacks: the order every component relies on.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/Recorder.h"

namespace {

using engine::Object;
using engine::Scene;
using engine::World;
using testing_objects::AddRecorded;
using testing_objects::Journal;
using testing_objects::Lines;
using testing_objects::Recorder;

// In a world that is already running, adding a component runs its injection, creation and enabling
// inside the AddComponent call. The first-frame callback waits for the next frame and comes once:
// two frames give one "first" but two pairs of update and late.
TEST(Lifecycle, RuntimeComponentGetsCreateAndEnableAtOnceThenFirstFrameBeforeUpdate) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    AddRecorded(world.ActiveScene().CreateObject("a"), j);
    EXPECT_EQ(j.Take(), (Lines{"a.construct", "a.create", "a.enable"}));
    world.RunFrames(2);
    EXPECT_EQ(j.Take(), (Lines{"a.first", "a.update", "a.late", "a.update", "a.late"}));
}

// Loading works in two passes over the whole scene, so a component's OnCreate can count on its
// neighbours having been injected, whatever their order in the hierarchy.
TEST(Lifecycle, SceneLoadInjectsEveryComponentBeforeAnyIsCreated) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    // A scene from NewScene is not running yet. ReplaceScene takes it over by move, so later steps
    // use references obtained before that call, not the emptied pointer.
    auto scene = world.NewScene("Level");
    AddRecorded(scene->CreateObject("a"), j);
    Object& b = scene->CreateObject("b");
    b.SetActive(false);
    AddRecorded(b, j);
    Recorder& c = AddRecorded(scene->CreateObject("c"), j);
    // Read before the scene is moved away, for comparison with what the recorder was given.
    engine::Container* sceneContainer = &scene->GetContainer();
    EXPECT_TRUE(j.lines.empty()) << "nothing runs while a scene is being built";

    world.ReplaceScene(std::move(scene));
    // The inactive b is injected with the others but gets neither create nor enable.
    EXPECT_EQ(j.Take(), (Lines{"a.construct", "b.construct", "c.construct", "a.create", "a.enable",
                               "c.create", "c.enable"}));
    EXPECT_EQ(c.injectedWith, sceneContainer);
    EXPECT_NE(sceneContainer, &world.ProjectContainer());

    // Each phase finishes for the whole scene before the next begins: both firsts, then both
    // updates, then both lates.
    world.RunFrames(1);
    EXPECT_EQ(j.Take(), (Lines{"a.first", "c.first", "a.update", "c.update", "a.late", "c.late"}));
}

TEST(Lifecycle, ComponentsAddedWhileInjectingAreInjectedBeforeAnythingIsCreated) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    auto scene = world.NewScene("Level");
    Recorder& x = AddRecorded(scene->CreateObject("x"), j);
    // Adds a sibling while the injection pass is under way, so that pass has to pick up components
    // that weren't there when it began.
    x.onConstruct = [&j](Recorder& r) { r.Owner().AddComponent<Recorder>(j, "added"); };
    AddRecorded(scene->CreateObject("y"), j);
    world.ReplaceScene(std::move(scene));

    // Only the boundary between the two passes is checked, not the order inside the injection
    // pass: the last construct line must come before the first create line.
    int lastConstruct =
        std::max({j.IndexOf("x.construct"), j.IndexOf("y.construct"), j.IndexOf("added.construct")});
    int firstCreate = j.IndexOf(j.Matching(".create").at(0));
    EXPECT_LT(lastConstruct, firstCreate) << ::testing::PrintToString(j.lines);
    // Three creates, for x, y and the added one, show that the late arrival was created too and
    // not just injected.
    EXPECT_EQ(j.Matching(".create").size(), 3u);
}

// Creation depends on the object being active, not on the component's own switch. A disabled
// component is therefore created, but gets no enable, first frame or updates.
TEST(Lifecycle, FirstFrameWaitsUntilTheComponentIsEnabled) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    auto scene = world.NewScene("Level");
    Recorder& r = AddRecorded(scene->CreateObject("a"), j);
    r.SetEnabled(false);
    world.ReplaceScene(std::move(scene));
    EXPECT_EQ(j.Take(), (Lines{"a.construct", "a.create"}));
    world.RunFrames(2);
    EXPECT_TRUE(j.lines.empty());

    r.SetEnabled(true);
    // Enabling calls OnEnable at once, while the first-frame callback still waits for the next
    // frame.
    EXPECT_EQ(j.Take(), (Lines{"a.enable"}));
    world.RunFrames(1);
    EXPECT_EQ(j.Take(), (Lines{"a.first", "a.update", "a.late"}));
}

// Injection reaches inactive objects at load, but OnCreate is put off until the object first
// becomes active in the hierarchy. The call that activates it then runs the callbacks before it
// returns.
TEST(Lifecycle, ComponentOnInactiveObjectIsCreatedInsideTheActivatingCall) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    auto scene = world.NewScene("Level");
    Object& parent = scene->CreateObject("p");
    parent.SetActive(false);
    AddRecorded(parent, j);
    AddRecorded(parent.CreateChild("c"), j);
    Object& hidden = parent.CreateChild("h");
    // Switched off by its own flag as well as by its parent, so activating the parent isn't enough
    // to wake it.
    hidden.SetActive(false);
    AddRecorded(hidden, j);
    world.ReplaceScene(std::move(scene));
    EXPECT_EQ(j.Take(), (Lines{"p.construct", "c.construct", "h.construct"}));
    world.RunFrames(2);
    EXPECT_TRUE(j.lines.empty());

    parent.SetActive(true);
    // Each object is created and enabled before its child is reached, and h stays silent.
    EXPECT_EQ(j.Take(), (Lines{"p.create", "p.enable", "c.create", "c.enable"}));
    world.RunFrames(1);
    EXPECT_EQ(j.Take(), (Lines{"p.first", "c.first", "p.update", "c.update", "p.late", "c.late"}));

    hidden.SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"h.create", "h.enable"}));
}

// Both directions go from parent to child; disabling doesn't run in reverse.
TEST(Lifecycle, SubtreeIsDisabledAndEnabledInHierarchyOrder) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    Object& root = world.ActiveScene().CreateObject("r");
    AddRecorded(root, j);
    Object& a = root.CreateChild("a");
    AddRecorded(a, j);
    // Disabled by itself on an active object. It must not get OnDisable or OnEnable when the
    // subtree is switched, since its own state doesn't change.
    a.AddComponent<Recorder>(j, "a-off").SetEnabled(false);
    AddRecorded(a.CreateChild("a1"), j);
    AddRecorded(root.CreateChild("b"), j);
    Object& off = root.CreateChild("off");
    off.SetActive(false);
    AddRecorded(off, j);
    // Throws away the lines from building the tree, so the next check sees just the switch.
    j.Take();

    root.SetActive(false);
    // Neither "a-off" nor "off" is listed, as both were out of action before the root was
    // switched.
    EXPECT_EQ(j.Take(), (Lines{"r.disable", "a.disable", "a1.disable", "b.disable"}));
    root.SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"r.enable", "a.enable", "a1.enable", "b.enable"}));
}

// Callbacks follow changes in the effective state, not calls to the setters.
TEST(Lifecycle, SettingTheSameStateAgainDoesNothing) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    Object& parent = world.ActiveScene().CreateObject("p");
    Recorder& p = AddRecorded(parent, j);
    Object& child = parent.CreateChild("c");
    AddRecorded(child, j);
    j.Take();

    parent.SetActive(true);
    p.SetEnabled(true);
    EXPECT_TRUE(j.lines.empty());

    parent.SetActive(false);
    // The repeated call must add nothing, so the journal holds one disable for each component, not
    // two.
    parent.SetActive(false);
    EXPECT_EQ(j.Take(), (Lines{"p.disable", "c.disable"}));

    // The child is already hidden by its parent: switching it off and on changes nothing visible.
    child.SetActive(false);
    // The child's own flag ends up on again, which is why it wakes with its parent below.
    child.SetActive(true);
    EXPECT_TRUE(j.lines.empty());

    parent.SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"p.enable", "c.enable"}));

    p.SetEnabled(false);
    p.SetEnabled(false);
    EXPECT_EQ(j.Take(), (Lines{"p.disable"}));
}

// The object goes inactive halfway through its own activation. What is left of that activation
// must stop there: the rest of this component's callbacks, the next component and the child.
TEST(Lifecycle, ComponentDeactivatingItsOwnObjectInOnCreate) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    auto scene = world.NewScene("Level");
    Object& o = scene->CreateObject("o");
    Recorder& first = AddRecorded(o, j);
    first.onCreate = [](Recorder& r) { r.Owner().SetActive(false); };
    o.AddComponent<Recorder>(j, "o2");
    AddRecorded(o.CreateChild("k"), j);
    world.ReplaceScene(std::move(scene));
    // All three were injected beforehand, but after o.create there is no o.enable, and o2 and k
    // aren't created.
    EXPECT_EQ(j.Take(), (Lines{"o.construct", "o2.construct", "k.construct", "o.create"}));
    EXPECT_FALSE(o.ActiveSelf());

    world.RunFrames(1);
    EXPECT_TRUE(j.lines.empty());

    o.SetActive(true);
    // The activation picks up where it stopped. The first recorder gets just its enable, as
    // OnCreate runs once in a component's life, while o2 and k get both calls.
    EXPECT_EQ(j.Take(), (Lines{"o.enable", "o2.create", "o2.enable", "k.create", "k.enable"}));
}

// Destroy takes effect at the end of the frame, but it already keeps the object from being enabled
// or updated. The sibling s goes on as usual.
TEST(Lifecycle, ComponentDestroyingItsOwnObjectInOnCreateGetsOnlyItsDestroyCallback) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    auto scene = world.NewScene("Level");
    Object& o = scene->CreateObject("o");
    Recorder& r = AddRecorded(o, j);
    r.onCreate = [](Recorder& self) { self.Owner().Destroy(); };
    AddRecorded(scene->CreateObject("s"), j);
    world.ReplaceScene(std::move(scene));
    // The object is still allocated here although it has been destroyed, so taking a handle is
    // valid.
    auto handle = engine::HandleOf(&o);
    EXPECT_EQ(j.Take(), (Lines{"o.construct", "s.construct", "o.create", "s.create", "s.enable"}));

    world.RunFrames(1);
    // There is no o.disable, because the object was never enabled: OnDisable answers an OnEnable,
    // while OnDestroy answers OnCreate.
    EXPECT_EQ(j.Take(), (Lines{"s.first", "s.update", "s.late", "o.destroy", "o.freed"}));
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, TimeScaleZeroStopsScaledTimeButEveryCallbackStillRuns) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    std::vector<float> deltas;
    Recorder& r = AddRecorded(world.ActiveScene().CreateObject("a"), j);
    // Records the delta as seen inside the callback, where gameplay code reads it.
    r.onUpdate = [&deltas](Recorder& self) { deltas.push_back(self.GetTime().DeltaTime()); };
    world.GetTime().SetTimeScale(0);
    world.RunFrames(3);
    EXPECT_EQ(deltas, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(j.Matching(".late").size(), 3u);
    // RunFrames steps by a sixtieth of a second, and the unscaled delta keeps that length while
    // scaled time stands still.
    EXPECT_FLOAT_EQ(world.GetTime().UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(world.GetTime().TimeSinceStart(), 0.0);
    // Frames are counted whatever the time scale, so three stopped frames still give 3.
    EXPECT_EQ(world.GetTime().FrameCount(), 3);

    world.GetTime().SetTimeScale(2);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(deltas.back(), 2.0f / 60.0f);
    // The total adds up scaled deltas: three frames of 0 and one of 2/60 give about 0.033 seconds.
    EXPECT_NEAR(world.GetTime().TimeSinceStart(), 2.0 / 60.0, 1e-6);
}

TEST(Lifecycle, FramePhasesRunInTheDocumentedOrder) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    using engine::FramePhase;
    // Listed in a shuffled order, so hooks that ran in the order they were added would fail the
    // check.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Render, "render"},       {FramePhase::PlatformEvents, "platform"},
        {FramePhase::LateUpdate, "lateHook"}, {FramePhase::UiPointer, "ui"},
        {FramePhase::Tweens, "tweens"},       {FramePhase::ColliderPointer, "colliders"},
        {FramePhase::Tasks, "tasks"},         {FramePhase::Update, "updateHook"},
    };
    // Each hook keeps its own string, because it runs long after this loop's variables are gone.
    for (auto [phase, name] : phases)
        world.AddHook(phase, [&j, name = std::string(name)] { j.Add(name); });
    Recorder& a = AddRecorded(world.ActiveScene().CreateObject("a"), j);
    // Asks for a destruction and a scene load in the middle of the update. Neither may happen on
    // the spot, and the journal shows where in the frame each one is carried out.
    a.onUpdate = [&j](Recorder& self) {
        self.Owner().Destroy();
        self.GetWorld().RequestSceneLoad("Next", [&j](World& w) {
            auto next = w.NewScene("Next");
            AddRecorded(next->CreateObject("n"), j);
            return next;
        });
    };
    j.Take();

    world.RunFrames(1);
    // A component's own update comes before the hooks of that phase. There is no a.late, since a
    // destroyed component gets no more frame callbacks. Its disable, destroy and free come after
    // the late hook, then the new scene is built and started, and rendering sees that scene.
    // n.first is left for the next frame.
    EXPECT_EQ(j.Take(), (Lines{"platform", "ui", "colliders", "a.first", "a.update", "updateHook", "tasks",
                               "tweens", "lateHook", "a.disable", "a.destroy", "a.freed", "n.construct",
                               "n.create", "n.enable", "render"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
}

TEST(Lifecycle, HookRemovedDuringAPassDoesNotRunAndOneAddedRunsNextFrame) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    // Captured by reference and filled in after the first hook has been added. That hook reads it
    // when it runs, so it sees the real id.
    World::HookId second = 0;
    world.AddHook(engine::FramePhase::Update, [&] {
        j.Add("first");
        // Runs again in the second frame, when that id is already gone; removing it twice must be
        // harmless.
        world.RemoveHook(second);
        // Each frame adds one more hook, but a new one sits out the pass that added it. The second
        // frame therefore shows "added" once, not twice.
        world.AddHook(engine::FramePhase::Update, [&j] { j.Add("added"); });
    });
    second = world.AddHook(engine::FramePhase::Update, [&j] { j.Add("second"); });
    world.RunFrames(1);
    EXPECT_EQ(j.Take(), (Lines{"first"}));
    world.RunFrames(1);
    EXPECT_EQ(j.Take(), (Lines{"first", "added"}));
}

// One failing system must not take the rest of the frame down with it.
TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    engine::LogCapture log;
    world.AddHook(engine::FramePhase::Update, [] { throw std::runtime_error("system down"); });
    AddRecorded(world.ActiveScene().CreateObject("a"), j);
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception in a frame system: system down"));
    // The late update comes after the phase that threw, so its line proves the frame went on.
    EXPECT_EQ(j.Matching(".late").size(), 1u);
}

// Which callback throws; the other object's same callback must still run, and the error names both
// the component type and the object.
struct ThrowCase {
    const char* callback;  // as logged
    const char* journalSuffix;
    // A pointer to one of Recorder's action members, so a single test body can make any of the
    // callbacks throw.
    Recorder::Action Recorder::*action;
    // Found by googletest through argument-dependent lookup, so a failing case is shown by its
    // callback's name and not as raw bytes.
    friend void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.callback; }
};

class ExceptionInCallback : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ExceptionInCallback, IsLoggedWithComponentAndObjectAndOthersStillRun) {
    const ThrowCase& tc = GetParam();
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    engine::LogCapture log;
    Object& table = world.ActiveScene().CreateObject("Table");
    // Built by hand and not through AddRecorded, because the throwing action has to be in place
    // before the component is attached: construct, create and enable run inside the attaching
    // call.
    auto thrower = std::make_unique<Recorder>(j, "bad");
    (*thrower).*tc.action = [name = std::string(tc.callback)](Recorder&) {
        throw std::runtime_error("boom in " + name);
    };
    table.CreateChild("bad").AddComponentPtr(std::move(thrower));
    // Attached after the failing one, so its own callbacks show that the error didn't stop later
    // work.
    AddRecorded(table.CreateChild("good"), j);
    world.RunFrames(1);
    // The frame before this covers first, update and late; destroying the parent and running
    // another covers disable, destroy and the freeing.
    table.Destroy();
    world.RunFrames(1);

    // The object is named by its path. For OnUpdate the text reads "Exception in OnUpdate of
    // Recorder on 'Table/bad': boom in OnUpdate".
    const std::string expected =
        std::string("Exception in ") + tc.callback + " of Recorder on 'Table/bad': boom in " + tc.callback;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected)) << expected;
    EXPECT_EQ(j.Matching(std::string("good.") + tc.journalSuffix).size(), 1u);
    EXPECT_EQ(j.Matching("good.freed").size(), 1u);
    // The component that threw is still freed exactly once, even when the exception came from its
    // OnDestroy or its Construct.
    EXPECT_EQ(j.Matching("bad.freed").size(), 1u);
}

// The last argument names each test after its callback. Those names must be unique and hold
// letters, digits or underscores, so a new case needs a plain identifier here.
INSTANTIATE_TEST_SUITE_P(AllCallbacks, ExceptionInCallback,
                         ::testing::Values(ThrowCase{"OnCreate", "create", &Recorder::onCreate},
                                           ThrowCase{"OnEnable", "enable", &Recorder::onEnable},
                                           ThrowCase{"OnFirstFrame", "first", &Recorder::onFirstFrame},
                                           ThrowCase{"OnUpdate", "update", &Recorder::onUpdate},
                                           ThrowCase{"OnLateUpdate", "late", &Recorder::onLateUpdate},
                                           ThrowCase{"OnDisable", "disable", &Recorder::onDisable},
                                           ThrowCase{"OnDestroy", "destroy", &Recorder::onDestroy},
                                           ThrowCase{"Construct", "construct", &Recorder::onConstruct}),
                         [](const auto& info) { return std::string(info.param.callback); });

}  // namespace
