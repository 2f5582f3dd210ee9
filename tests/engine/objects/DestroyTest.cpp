// Deferred destruction, scene replacement and objects that survive it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/Recorder.h"

namespace {

using engine::HandleOf;
using engine::Object;
using engine::World;
using testing_objects::AddRecorded;
using testing_objects::Journal;
using testing_objects::Lines;
using testing_objects::Recorder;

// Shows the order inside one frame: disable goes through the whole subtree, parent first, then
// destroy does the same, and freeing runs the other way, child before parent. No callback of the
// subtree therefore meets an object of it that is already freed.
TEST(Destroy, IsDeferredToTheEndOfTheFrameThenDisableDestroyAndFree) {
    Journal j;  // outlives the world: recorders write to it when freed
    World world;
    Object& a = world.ActiveScene().CreateObject("a");
    Object& b = world.ActiveScene().CreateObject("b");
    Recorder& ra = AddRecorded(a, j);
    AddRecorded(b, j);
    AddRecorded(b.CreateChild("bc"), j);
    // A handle turns empty once its object is freed, so it can be tested afterwards, when the
    // reference b must no longer be used.
    auto hb = HandleOf(&b);
    bool checkedDuringFrame = false;
    ra.onUpdate = [&](Recorder&) {
        if (!hb) return;
        hb->Destroy();
        EXPECT_TRUE(hb) << "still there until the end of the frame";
    };
    // Late update comes after the update that called Destroy but in the same frame, so b has to be
    // reachable still.
    ra.onLateUpdate = [&](Recorder&) {
        if (hb) checkedDuringFrame = true;
    };
    // Take hands over the lines and empties the journal; here it throws away those from the setup.
    j.Take();

    world.RunFrames(1);
    EXPECT_TRUE(checkedDuringFrame);
    // b was destroyed during a's update: b and its child get no update that frame, then the whole
    // subtree is disabled, destroyed and only then freed.
    EXPECT_EQ(j.Take(), (Lines{"a.first", "b.first", "bc.first", "a.update", "a.late", "b.disable",
                               "bc.disable", "b.destroy", "bc.destroy", "bc.freed", "b.freed"}));
    EXPECT_FALSE(hb);
    EXPECT_EQ(world.ActiveScene().RootCount(), 1u);
}

TEST(Destroy, DestroyingAComponentLeavesItsObject) {
    Journal j;
    World world;
    Object& o = world.ActiveScene().CreateObject("o");
    Recorder& keep = AddRecorded(o, j);
    // A second component of the same type, so the lookups below can show which of the two they
    // skip.
    Recorder& gone = o.AddComponent<Recorder>(j, "gone");
    auto hGone = HandleOf(gone);
    j.Take();
    // The effect comes in two steps: lookups pass over the component from now on, while its
    // callbacks and its freeing wait for the end of the frame. It was never started, and being
    // doomed it gets no first or update line either.
    gone.Destroy();
    EXPECT_EQ(o.GetComponent<Recorder>(), &keep);
    EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u) << "lookups skip a destroyed component at once";
    world.RunFrames(1);
    EXPECT_EQ(j.Take(),
              (Lines{"o.first", "o.update", "o.late", "gone.disable", "gone.destroy", "gone.freed"}));
    EXPECT_FALSE(hGone);
    EXPECT_EQ(o.Components().size(), 1u);
}

// However often and in whatever combination a doomed object is destroyed, each callback runs once.
struct DoubleDestroyCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Takes the objects as arguments because the table is built before any test has created them.
    std::function<void(Object& parent, Object& child)> destroy;
    friend void PrintTo(const DoubleDestroyCase& c, std::ostream* os) { *os << c.name; }
};

class DestroyedTwice : public ::testing::TestWithParam<DoubleDestroyCase> {};

TEST_P(DestroyedTwice, CallbacksRunOnce) {
    Journal j;
    World world;
    Object& parent = world.ActiveScene().CreateObject("p");
    AddRecorded(parent, j);
    Object& child = parent.CreateChild("c");
    AddRecorded(child, j);
    // Lets both objects start and run once, so that the destruction is tested on objects in normal
    // use.
    world.RunFrames(1);
    j.Take();

    GetParam().destroy(parent, child);
    // One frame carries out the destruction; the second would reveal a callback that is repeated
    // or comes late.
    world.RunFrames(2);
    // Exactly one line is wanted: none would mean a lost callback or a leak, two a second run.
    for (const char* line : {"p.disable", "p.destroy", "p.freed", "c.disable", "c.destroy", "c.freed"})
        EXPECT_EQ(j.Matching(line).size(), 1u) << line << " in " << ::testing::PrintToString(j.lines);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Combinations, DestroyedTwice,
                         ::testing::Values(DoubleDestroyCase{"ParentTwice",
                                                             [](Object& p, Object&) {
                                                                 p.Destroy();
                                                                 p.Destroy();
                                                             }},
                                           DoubleDestroyCase{"ChildThenParent",
                                                             [](Object& p, Object& c) {
                                                                 // The child is doomed by itself, again as part of
                                                                 // its parent's subtree, and then a third time.
                                                                 c.Destroy();
                                                                 p.Destroy();
                                                                 c.Destroy();
                                                             }},
                                           DoubleDestroyCase{"ParentThenChild",
                                                             [](Object& p, Object& c) {
                                                                 p.Destroy();
                                                                 c.Destroy();
                                                             }},
                                           DoubleDestroyCase{"ComponentsThenObjects",
                                                             [](Object& p, Object& c) {
                                                                 // Here the components are doomed before their
                                                                 // objects, and the child object only goes because
                                                                 // its parent does. Neither route may run a
                                                                 // component's callbacks again.
                                                                 c.GetComponent<Recorder>()->Destroy();
                                                                 p.GetComponent<Recorder>()->Destroy();
                                                                 p.Destroy();
                                                             }},
                                           DoubleDestroyCase{"AgainFromOnDestroy",
                                                             [](Object& p, Object& c) {
                                                                 // This hook runs while the child is already being
                                                                 // torn down, and asks for the parent as well as the
                                                                 // child again. Capturing references is fine because
                                                                 // destroy callbacks come before the freeing.
                                                                 c.GetComponent<Recorder>()->onDestroy =
                                                                     [&p, &c](Recorder&) {
                                                                         p.Destroy();
                                                                         c.Destroy();
                                                                     };
                                                                 c.Destroy();
                                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Destroy, NothingAddedToADyingSubtreeIsCreatedOrLeftBehind) {
    Journal j;
    World world;
    Object& o = world.ActiveScene().CreateObject("o");
    Recorder& r = AddRecorded(o, j);
    // The two hooks hit different moments: a component added while the object is being disabled,
    // and a child with its own component added while it is being destroyed.
    r.onDisable = [&j](Recorder& self) { self.Owner().AddComponent<Recorder>(j, "lateComponent"); };
    r.onDestroy = [&j](Recorder& self) { AddRecorded(self.Owner().CreateChild("lateChild"), j); };
    world.RunFrames(1);
    // Drops the create line of o itself, which the search for ".create" would otherwise find.
    j.Take();

    o.Destroy();
    world.RunFrames(2);
    EXPECT_EQ(j.Matching(".create").size(), 0u) << ::testing::PrintToString(j.lines);
    // One freed line proves that the late object was neither leaked nor freed twice, although it
    // never came to life.
    EXPECT_EQ(j.Matching("lateChild.freed").size(), 1u);
    EXPECT_EQ(j.Matching("lateComponent.freed").size(), 1u);
}

TEST(SceneReplacement, RunsEveryCallbackOfTheOldSceneBeforeFreeingAnything) {
    Journal j;
    World world;
    // The first scene is built by hand and installed below, so that it has a known name in the
    // expected lines.
    auto old = world.NewScene("Old");
    Object& a = old->CreateObject("a");
    Object& b = old->CreateObject("b");
    Recorder& ra = AddRecorded(a, j);
    Recorder& rb = AddRecorded(b, j);
    AddRecorded(b.CreateChild("b1"), j);
    auto ha = HandleOf(ra);
    auto hb = HandleOf(rb);
    // Each reads the other in its destroy callback: whichever goes first, the other must be alive.
    ra.onDestroy = [&](Recorder&) { j.Add("a sees " + hb->Tag()); };
    rb.onDestroy = [&](Recorder&) { j.Add("b sees " + ha->Tag()); };
    world.ReplaceScene(std::move(old));
    world.RunFrames(1);
    // Added only after Old is in place, so the listeners report the next swap and not the one that
    // installed it.
    world.SceneUnloading.Add([&j](engine::Scene& s) { j.Add("unloading " + s.Name()); });
    world.SceneLoaded.Add([&j](engine::Scene& s) { j.Add("loaded " + s.Name()); });
    j.Take();

    // n is made here, before the swap, but its construct, create and enable lines come after the
    // last freed line of Old. Objects of a scene that is not yet active stay asleep until it is
    // installed, so the two scenes' callbacks do not mix.
    auto next = world.NewScene("Next");
    AddRecorded(next->CreateObject("n"), j);
    // Called outside a frame, the replacement is complete when this returns; the lines can be
    // checked without running one.
    world.ReplaceScene(std::move(next));
    EXPECT_EQ(j.Take(), (Lines{"unloading Old", "a.disable", "a.destroy", "a sees b", "b.disable",
                               "b1.disable", "b.destroy", "b sees a", "b1.destroy", "a.freed", "b1.freed",
                               "b.freed", "n.construct", "n.create", "n.enable", "loaded Next"}));
    EXPECT_FALSE(ha);
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
}

TEST(SceneReplacement, AFailingSceneListenerIsLoggedAndTheOtherListenersStillHear) {
    Lines heard;  // outlives the world: its teardown tells the listeners too
    World world;
    // The throwing listener is added ahead of the recording one, for both events. If the exception
    // stopped the round, the second listener would hear nothing.
    world.SceneUnloading.Add([](engine::Scene&) { throw std::runtime_error("unloading listener failed"); });
    world.SceneUnloading.Add([&](engine::Scene& s) { heard.push_back("unloading " + s.Name()); });
    world.SceneLoaded.Add([](engine::Scene&) { throw std::runtime_error("loaded listener failed"); });
    world.SceneLoaded.Add([&](engine::Scene& s) { heard.push_back("loaded " + s.Name()); });
    // Copied now, because the scene that owns the name is gone after the replacement.
    const std::string first = world.ActiveScene().Name();
    engine::LogCapture log;

    world.ReplaceScene(world.NewScene("Next"));

    EXPECT_EQ(heard, (Lines{"unloading " + first, "loaded Next"}));
    EXPECT_TRUE(log.Contains("unloading listener failed"));
    EXPECT_TRUE(log.Contains("loaded listener failed"));
}

TEST(SceneReplacement, ObjectsCreatedDuringTheTeardownAreFreedWithoutCallbacks) {
    Journal j;
    World world;
    Object& o = world.ActiveScene().CreateObject("o");
    Recorder& r = AddRecorded(o, j);
    // Works on a scene that is already being torn down: one addition goes to the dying object, the
    // other becomes a new root beside it. The root is in no doomed subtree, so only the cleanup of
    // the whole scene can free it.
    r.onDestroy = [&j](Recorder& self) {
        self.Owner().AddComponent<Recorder>(j, "lateComponent");
        AddRecorded(self.Owner().GetScene().CreateObject("lateRoot"), j);
    };
    world.RunFrames(1);
    j.Take();

    // No frame has to pass for the teardown; the frames after it would show a late object that had
    // slipped into the update loop.
    world.ReplaceScene(world.NewScene("Next"));
    world.RunFrames(2);
    EXPECT_EQ(j.Matching(".create").size(), 0u) << ::testing::PrintToString(j.lines);
    EXPECT_EQ(j.Matching("lateComponent.freed").size(), 1u);
    EXPECT_EQ(j.Matching("lateRoot.freed").size(), 1u);
}

TEST(SceneReplacement, RequestedFromInsideACallbackWaitsForTheSceneLoadPhase) {
    Journal j;
    World world;
    Recorder& a = AddRecorded(world.ActiveScene().CreateObject("a"), j);
    AddRecorded(world.ActiveScene().CreateObject("b"), j);
    // From inside a callback ReplaceScene only leaves a request. It returns with the old scene
    // intact, so a finishes its hook and b still gets its update and late update; the swap follows
    // those. Replacing at once would free the object whose code is running.
    a.onUpdate = [&j](Recorder& self) {
        auto next = self.GetWorld().NewScene("Next");
        AddRecorded(next->CreateObject("n"), j);
        self.GetWorld().ReplaceScene(std::move(next));
        j.Add("a still running");
    };
    j.Take();

    world.RunFrames(1);
    // The new scene is created and enabled in this frame but gets no first or update line: its
    // updates begin with the next one.
    EXPECT_EQ(j.Take(), (Lines{"a.first", "b.first", "a.update", "a still running", "b.update", "a.late",
                               "b.late", "a.disable", "a.destroy", "b.disable", "b.destroy", "a.freed",
                               "b.freed", "n.construct", "n.create", "n.enable"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
}

TEST(SceneReplacement, ABuilderThatFailsIsLoggedAndTheSceneStays) {
    Journal j;
    World world;
    engine::LogCapture log;
    AddRecorded(world.ActiveScene().CreateObject("a"), j);
    // The return type is written out because a body that only throws would otherwise be deduced as
    // returning void.
    world.RequestSceneLoad("Broken", [](World&) -> std::unique_ptr<engine::Scene> {
        throw engine::FormatException("bad file");
    });
    EXPECT_TRUE(world.IsSceneLoadPending());
    EXPECT_EQ(world.PendingSceneName(), "Broken");
    world.RunFrames(1);
    // A failed request is dropped, not tried again in the next frame.
    EXPECT_FALSE(world.IsSceneLoadPending());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load scene 'Broken': bad file"));
    // The builder runs before the old scene is touched; were the teardown first, its failure would
    // leave the world without a scene.
    EXPECT_EQ(j.Matching(".destroy").size(), 0u);
    world.RunFrames(1);
    // One update from the frame with the failed load and one from the frame after it: a carries on
    // as if nothing had been asked.
    EXPECT_EQ(j.Matching("a.update").size(), 2u);
}

TEST(SceneReplacement, ALaterRequestInTheSameFrameWins) {
    World world;
    std::vector<std::string> built;
    // Makes a builder that records its own call. The name is captured by value because the
    // parameter is gone when the builder runs, while the list is shared by reference.
    auto builder = [&built](std::string name) {
        return [&built, name](World& w) {
            built.push_back(name);
            return w.NewScene(name);
        };
    };
    world.RequestSceneLoad("First", builder("First"));
    world.RequestSceneLoad("Second", builder("Second"));
    EXPECT_TRUE(built.empty()) << "the load completes in the frame's scene-load phase";
    world.RunFrames(1);
    // The first request is replaced, not queued: its builder is not called at all, so no scene is
    // built just to be thrown away.
    EXPECT_EQ(built, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Second");
}

TEST(Persistent, ObjectsSurviveSceneReplacementAndKeepTheirHandles) {
    Journal j;
    World world;
    Object& keeper = world.ActiveScene().CreateObject("keeper");
    Recorder& rk = AddRecorded(keeper, j);
    AddRecorded(keeper.CreateChild("kid"), j);
    AddRecorded(world.ActiveScene().CreateObject("local"), j);
    // Moves the whole subtree out of the active scene: kid stays with keeper, and local is left
    // behind as the contrast.
    keeper.MarkPersistent();
    auto hObject = HandleOf(&keeper);
    auto hComponent = HandleOf(rk);
    world.RunFrames(1);
    j.Take();

    // Two swaps in a row, so that surviving does not depend on being moved over once. Only local,
    // which belonged to the first scene, leaves lines.
    world.ReplaceScene(world.NewScene("Second"));
    world.ReplaceScene(world.NewScene("Third"));
    EXPECT_EQ(j.Take(), (Lines{"local.disable", "local.destroy", "local.freed"}));
    ASSERT_TRUE(hObject);
    ASSERT_TRUE(hComponent);
    EXPECT_EQ(&hObject->GetScene(), &world.PersistentScene());
    // The search covers the persistent scene as well, and finds the recorders of keeper and kid.
    EXPECT_EQ(world.FindAll<Recorder>().size(), 2u);

    world.RunFrames(1);
    // There is no "first" line: surviving a swap does not start an object anew.
    EXPECT_EQ(j.Take(), (Lines{"keeper.update", "kid.update", "keeper.late", "kid.late"}));
}

TEST(Persistent, OnlyARootObjectCanBeMarked) {
    World world;
    Object& root = world.ActiveScene().CreateObject("root");
    Object& child = root.CreateChild("child");
    // A child hangs on its parent's lifetime and scene, so it cannot be taken out alone; the call
    // throws and does not quietly mark the root instead.
    EXPECT_THROW(child.MarkPersistent(), engine::InvalidOperationException);
}

TEST(Persistent, AnObjectMarkedWhileItsSceneIsBuiltIsInjectedFromTheProjectAndCreated) {
    Journal j;
    World world;
    auto scene = world.NewScene("Level");
    Object& o = scene->CreateObject("service");
    Recorder& r = AddRecorded(o, j);
    // Marking wakes the object at once, though the scene it was built in is not installed yet. Its
    // neighbours in that scene would have to wait for the swap.
    o.MarkPersistent();
    EXPECT_EQ(j.Take(), (Lines{"service.construct", "service.create", "service.enable"}));
    // The object will outlive the level, so it takes its dependencies from the project's
    // container, not from one tied to the scene.
    EXPECT_EQ(r.injectedWith, &world.ProjectContainer());
    world.ReplaceScene(std::move(scene));
    world.RunFrames(1);
    // Installing the scene afterwards must not construct or create the object a second time; it
    // only starts running.
    EXPECT_EQ(j.Take(), (Lines{"service.first", "service.update", "service.late"}));
}

TEST(WorldTeardown, RunsEveryCallbackOfBothScenesBeforeFreeing) {
    Journal j;
    {
        // The inner scope ends the world while the journal is still there to take the lines of its
        // teardown.
        World world;
        AddRecorded(world.ActiveScene().CreateObject("a"), j);
        Object& p = world.ActiveScene().CreateObject("p");
        AddRecorded(p, j);
        p.MarkPersistent();
        j.Take();
    }
    // The active scene's callbacks come first, then the persistent scene's, and freeing starts
    // only after both. A destroy callback in either scene can therefore still reach objects in the
    // other.
    EXPECT_EQ(j.Take(), (Lines{"a.disable", "a.destroy", "p.disable", "p.destroy", "a.freed", "p.freed"}));
}

}  // namespace
