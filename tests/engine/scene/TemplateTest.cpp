/*
 * Checks how object trees are copied from template files, from scene objects and through scene
 * entries that name a template. A test writes its files into a temporary folder, loads the
 * "Kitchen" scene through the fixture, and usually reaches the template through a field of the
 * "Probe" object. The central rule is that references into the copied tree follow the copy, while
 * references to objects outside it stay as they are. Further tests cover lifecycle order,
 * placement, failures, and services that a container makes from a template.
 */
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/Content.h"
#include "engine/scene/TemplateBinding.h"

namespace scenetest {
namespace {

using engine::Object;

// A component nobody registered: it cannot be copied.
class Unlisted : public engine::Component {};

class Templates : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the loader goes first, then the world, and the
    // folder is deleted last.
    TempContent content;
    engine::World world;
    std::unique_ptr<engine::Content> loader;

    // The journal is static and would otherwise still hold the entries of the test that ran
    // before.
    void SetUp() override { Journal().clear(); }

    // Files the scene refers to must be written before this call, because BuildScene reads the
    // scene here and reports a missing template by throwing.
    void Load(const std::string& sceneText) {
        content.Write("scenes/Kitchen.scene.json", sceneText);
        loader = std::make_unique<engine::Content>(world, content.Dir());
        world.ReplaceScene(loader->BuildScene("Kitchen"));
    }
    // Works only after Load, with a scene that has an object "Probe" carrying a TestEverything;
    // neither lookup is checked for null.
    Everything& Probe() { return *world.ActiveScene().Find("Probe")->GetComponent<Everything>(); }
};

// Paths inside a template begin with the name of its root, so "Pan" is the root and "Pan/Lid" its
// child. The two Items name each other as partner, which means a copy cannot be wired up correctly
// by handling its objects one at a time in a single pass.
const char* kPan = R"({"root": {"name": "Pan", "components": [
        {"type": "TestItem", "fields": {"stepId": 5, "home": "Pan/Handle", "partner": "Pan/Lid"}}],
    "children": [
        {"name": "Handle"},
        {"name": "Lid", "components": [{"type": "TestItem", "fields": {"partner": "Pan", "home": "Pan/Lid"}}]}
    ]}})";

TEST_F(Templates, EachCopyOfATemplateFilePointsIntoItself) {
    content.Write("templates/Pan.template.json", kPan);
    Load(R"({"objects": [{"name": "Stove"}, {"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"itemTemplate": "templates/Pan.template.json"}}]}]})");
    Object& stove = *world.ActiveScene().Find("Stove");

    // A TemplateRef<Item> returns the Item of the new copy rather than its root object, so the
    // root is reached through Owner().
    Item& first = Probe().itemTemplate.Instantiate(stove, {1, 0, 0});
    Item& second = Probe().itemTemplate.Instantiate(stove, {2, 0, 0});

    ASSERT_EQ(stove.ChildCount(), 2u);
    // Every expected target is looked up below the root of the copy at hand. A handle still
    // pointing into the template or into the other copy would therefore fail.
    for (Item* pan : {&first, &second}) {
        Object& root = pan->Owner();
        EXPECT_EQ(root.Parent(), &stove);
        EXPECT_EQ(pan->stepId, 5);
        EXPECT_EQ(pan->home.Get(), root.Find("Handle"));
        Item* lid = root.Find("Lid")->GetComponent<Item>();
        EXPECT_EQ(pan->partner.Get(), lid);
        EXPECT_EQ(lid->partner.Get(), pan);
        EXPECT_EQ(lid->home.Get(), root.Find("Lid"));
    }
    EXPECT_NE(&first.Owner(), &second.Owner());
    EXPECT_EQ(first.Owner().Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(second.Owner().Position(), glm::vec3(2, 0, 0));
    // The template itself is untouched: its references still point into the template.
    const Object* original = Probe().itemTemplate.Original();
    EXPECT_EQ(original->GetComponent<Item>()->home.Get(), original->Find("Handle"));
}

// A scene entry with "template" is a copy of that file's tree, named and placed by the entry.
TEST_F(Templates, ASceneIncludesATemplateFileAsOneOfItsObjects) {
    content.Write("templates/Pan.template.json", kPan);
    Load(R"({"objects": [
        {"name": "Stove", "position": [3, 0], "children": [
            {"name": "Left", "template": "templates/Pan.template.json", "position": [-1, 0], "active": false,
             "components": [{"type": "TestRecorder", "fields": {"tag": "left"}}],
             "children": [{"name": "Steam"}]},
            {"name": "Right", "template": "templates/Pan.template.json"}]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {
            "item": "Stove/Right/Lid", "target": "Stove/Left/Steam"}}]}]})");
    Object& stove = *world.ActiveScene().Find("Stove");
    Object* left = stove.Find("Left");
    Object* right = stove.Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Position() is in world space: the Stove stands at x = 3 and the entry places the pan at -1
    // relative to it, which gives 2.
    EXPECT_EQ(left->Position(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    // Both copies come from one file, so each must have its own Handle and Lid behind the same
    // reference paths.
    for (Object* pan : {left, right}) {
        Item* item = pan->GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->stepId, 5);
        EXPECT_EQ(item->home.Get(), pan->Find("Handle")) << "references inside a copy point into it";
        EXPECT_EQ(item->partner.Get(), pan->Find("Lid")->GetComponent<Item>());
    }
    EXPECT_NE(left->GetComponent<Recorder>(), nullptr) << "the entry adds its own components";
    EXPECT_NE(left->Find("Steam"), nullptr) << "and its own children";
    EXPECT_EQ(Probe().item.Get(), right->Find("Lid")->GetComponent<Item>()) << "the scene refers into a copy";
    EXPECT_EQ(Probe().target.Get(), left->Find("Steam"));
    // The entry is inactive, so its recorder is constructed with the scene but gets neither create
    // nor enable.
    EXPECT_EQ(Journal(), std::vector<std::string>{"left.construct"}) << "the copy goes live with the scene";
}

TEST_F(Templates, AnIncludeOfAMissingOrBrokenTemplateIsReportedOnItsEntry) {
    content.Write("scenes/Kitchen.scene.json",
                  R"({"objects": [{"name": "Stove", "template": "templates/None.template.json"}]})");
    // BuildScene is called directly instead of through Load, so that the ContentError can be
    // caught and its list of problems inspected.
    engine::Content catalogue(world, content.Dir());
    try {
        catalogue.BuildScene("Kitchen");
        FAIL() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        ASSERT_EQ(e.Problems().size(), 1u) << e.what();
        // The problem is filed under the scene entry and its "template" field, and the path of the
        // file that could not be loaded appears in the message text.
        EXPECT_EQ(e.Problems()[0].object, "Stove");
        EXPECT_EQ(e.Problems()[0].field, "template");
        EXPECT_NE(e.Problems()[0].problem.find("templates/None.template.json"), std::string::npos)
            << e.what();
    }
}

TEST_F(Templates, OnlySceneFilesIncludeTemplates) {
    content.Write("templates/Pan.template.json", kPan);
    content.Write(
        "templates/Stove.template.json",
        R"({"root": {"name": "Stove", "children": [{"name": "Pan", "template": "templates/Pan.template.json"}]}})");
    // This scene does not mention the Stove template; it is loaded only to create the loader used
    // below.
    Load(R"({"objects": [{"name": "Probe", "components": [{"type": "TestEverything"}]}]})");
    // The "template" key that a scene entry may use makes the load fail when it stands on a child
    // inside a template file.
    EXPECT_THROW(loader->GetAssets().Load<engine::Template>("templates/Stove.template.json"),
                 engine::ContentError);
}

TEST_F(Templates, ASceneObjectAsTemplateKeepsReferencesThatPointOutside) {
    // Coin covers the kinds of reference a copy has to sort out: one to an object outside its
    // tree, one to a component on itself, and two to its own child, of which one is a template
    // reference.
    Load(R"({"objects": [
        {"name": "Counter"},
        {"name": "Pool", "children": [{"name": "Coin", "active": false, "components": [
            {"type": "TestItem", "fields": {"home": "Counter", "partner": "Pool/Coin"}},
            {"type": "TestEverything", "fields": {"piece": {"object": "Pool/Coin/Shine"}, "target": "Pool/Coin/Shine"}}],
            "children": [{"name": "Shine"}]}]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {"piece": {"object": "Pool/Coin"}}}]}
    ]})");
    Object& pool = *world.ActiveScene().Find("Pool");
    Object& coin = Probe().piece.Instantiate(pool, {0, 3, 0});

    Item* item = coin.GetComponent<Item>();
    EXPECT_EQ(item->home.Get(), world.ActiveScene().Find("Counter"));  // outside: unchanged
    EXPECT_EQ(item->partner.Get(), item);                              // itself: the copy
    auto* inner = coin.GetComponent<Everything>();
    EXPECT_EQ(inner->target.Get(), coin.Find("Shine"));
    EXPECT_EQ(inner->piece.Original(), coin.Find("Shine"));  // template references follow the copy too
    EXPECT_FALSE(coin.ActiveSelf());                         // copied as it is: inactive
}

TEST_F(Templates, ACopyIsInjectedAsAWholeThenCreatedLikeASceneObject) {
    content.Write("templates/Duo.template.json", R"({"root": {"name": "Duo",
        "components": [{"type": "TestRecorder", "fields": {"tag": "a"}}],
        "children": [{"name": "Kid", "components": [{"type": "TestRecorder", "fields": {"tag": "b"}}]},
                     {"name": "Asleep", "active": false,
                      "components": [{"type": "TestRecorder", "fields": {"tag": "c"}}]}]}})");
    Load(R"({"objects": [{"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"piece": "templates/Duo.template.json"}}]}]})");
    // Drops whatever loading has recorded, so that the list below holds only the calls caused by
    // the copy.
    Journal().clear();

    Object& duo = Probe().piece.Instantiate(world.ActiveScene(), {0, 0, 0});
    // Construct runs over the whole tree first, including the inactive "Asleep", so every
    // component has been injected before the first OnCreate. After that each active object gets
    // create and enable together, parent before child.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.construct", "b.construct", "c.construct", "a.create",
                                                   "a.enable", "b.create", "b.enable"}));
    Journal().clear();
    duo.Find("Asleep")->SetActive(true);
    // Activation makes up for the two calls that were held back; construct is not repeated.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.create", "c.enable"}));
    world.RunFrames(1);
    EXPECT_EQ(duo.GetComponent<Recorder>()->updates, 1);
}

TEST_F(Templates, CopiesArePlacedAtAWorldPositionAndRotation) {
    content.Write("templates/Pan.template.json", kPan);
    Load(R"({"objects": [{"name": "Shelf", "position": [10, 0, 0], "rotation": [0, 0, 90]},
        {"name": "Probe", "components": [{"type": "TestEverything", "fields": {"piece": "templates/Pan.template.json"}}]}]})");
    Object& shelf = *world.ActiveScene().Find("Shelf");
    // Both arguments are world values, not offsets from the parent. The shelf is turned by 90
    // degrees, so a world angle of 30 becomes a local angle of 30 - 90 = -60.
    Object& pan = Probe().piece.Instantiate(shelf, {10, 5, 0}, {0, 0, 30});
    EXPECT_NEAR(pan.Position().x, 10, 1e-4);
    EXPECT_NEAR(pan.Position().y, 5, 1e-4);
    EXPECT_FLOAT_EQ(pan.EulerAngles().z, 30);
    EXPECT_FLOAT_EQ(pan.LocalEulerAngles().z, -60);
}

TEST_F(Templates, ACopyPlacedInsideItsOwnOriginalCopiesTheTreeAsItWas) {
    Load(
        R"({"objects": [{"name": "Pan", "components": [{"type": "TestItem", "fields": {"home": "Pan/Handle"}}],
        "children": [{"name": "Handle"}]}]})");
    Object& pan = *world.ActiveScene().Find("Pan");
    Object& handle = *pan.Find("Handle");
    // The new parent lies inside the tree being copied. If children were still being read while
    // the copy was attached, the copy would find itself below Handle and go on copying.
    Object& copy = engine::Instantiate(pan, world.ActiveScene(), &handle, {}, {});
    EXPECT_EQ(handle.ChildCount(), 1u);
    EXPECT_EQ(copy.ChildCount(), 1u);  // its Handle, without a copy of the copy
    // The original Handle now has the copy as its child, but the copied Handle shows the state
    // from before.
    EXPECT_EQ(copy.Find("Handle")->ChildCount(), 0u);
    EXPECT_EQ(copy.GetComponent<Item>()->home.Get(), copy.Find("Handle"));
}

TEST_F(Templates, AnUnregisteredComponentStopsTheCopyBeforeAnythingIsMade) {
    Load(R"({"objects": [{"name": "Source", "children": [{"name": "Inner"}]}]})");
    Object& source = *world.ActiveScene().Find("Source");
    // The component that cannot be copied sits on the child, so a check made object by object
    // would notice it only after the root had been copied.
    source.Find("Inner")->AddComponent<Unlisted>();
    size_t roots = world.ActiveScene().RootCount();
    EXPECT_THROW(engine::Instantiate(source, world.ActiveScene(), nullptr, {}, {}),
                 engine::InvalidOperationException);
    // An unchanged root count shows that the failed call left no partial copy in the scene.
    EXPECT_EQ(world.ActiveScene().RootCount(), roots);
}

TEST_F(Templates, AnUnsetOrDestroyedTemplateThrows) {
    Load(R"({"objects": [{"name": "Ghost"}, {"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"piece": {"object": "Ghost"}}}]}]})");
    engine::TemplateRef<> unset;
    // Two failures are kept apart: a reference that was never set throws
    // InvalidOperationException, while one whose object has been destroyed throws DeadHandleError.
    EXPECT_THROW(unset.Instantiate(world.ActiveScene()), engine::InvalidOperationException);
    world.ActiveScene().Find("Ghost")->Destroy();
    world.RunFrames(1);
    // Asking for the original of a dead reference gives null; only instantiating it throws.
    EXPECT_EQ(Probe().piece.Original(), nullptr);
    EXPECT_THROW(Probe().piece.Instantiate(world.ActiveScene()), engine::DeadHandleError);
}

TEST_F(Templates, AServiceFromATemplateIsMadeOnceInjectedAndSurvivesSceneLoads) {
    content.Write("templates/Player.template.json", R"({"root": {"name": "Player",
        "components": [{"type": "TestItem", "fields": {"stepId": 9}}, {"type": "TestRecorder", "fields": {"tag": "player"}}]}})");
    Load(R"({"objects": [{"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"itemTemplate": "templates/Player.template.json"}}]}]})");
    engine::BindFromTemplate<IGrabbable>(world.ProjectContainer(), world, Probe().itemTemplate);
    // Clearing after the bind shows that binding alone makes no copy: had it done so,
    // "player.construct" would be lost here and missing from the list below.
    Journal().clear();

    IGrabbable& service = world.ProjectContainer().Resolve<IGrabbable>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"player.construct", "player.create", "player.enable"}));
    EXPECT_EQ(service.GrabOrder(), 9);
    // The second Resolve must give the same address, since the copy is made on the first one and
    // then kept.
    EXPECT_EQ(&world.ProjectContainer().Resolve<IGrabbable>(), &service);

    world.ReplaceScene(world.NewScene("Next"));
    // The copy lives in the persistent scene, which is why replacing the active scene leaves it
    // alone.
    ASSERT_EQ(world.PersistentScene().RootCount(), 1u);
    // The cast turns the Item pointer into one to its IGrabbable base, so that the same part of
    // the object is compared on both sides.
    EXPECT_EQ(static_cast<IGrabbable*>(world.PersistentScene().Root(0).GetComponent<Item>()), &service);
}

TEST_F(Templates, AServiceFromATemplateIsHandedOutAsAHandleThatDiesWithItsCopy) {
    content.Write("templates/Player.template.json", R"({"root": {"name": "Player",
        "components": [{"type": "TestItem", "fields": {"stepId": 4}}]}})");
    Load(R"({"objects": [{"name": "Probe", "components": [
        {"type": "TestEverything", "fields": {"itemTemplate": "templates/Player.template.json"}}]}]})");
    engine::Container& project = world.ProjectContainer();
    engine::BindFromTemplate<IGrabbable>(project, world, Probe().itemTemplate);

    // Asking for a handle also makes the copy when there is none yet, just as Resolve does.
    engine::Handle<IGrabbable> held = project.ResolveHandle<IGrabbable>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GrabOrder(), 4);
    EXPECT_EQ(held.Get(), &project.Resolve<IGrabbable>());

    // The service's copy is the first root of the persistent scene, so this destroys it while both
    // the binding and the held handle remain.
    world.PersistentScene().Root(0).Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(held) << "the holder sees that the copy is gone";
    EXPECT_THROW((void)held->GrabOrder(), engine::DeadHandleError);
    // Once the copy is gone the three lookups differ: ResolveHandle gives an empty handle, Resolve
    // throws and TryResolve returns null.
    EXPECT_FALSE(project.ResolveHandle<IGrabbable>()) << "the binding does not make a second copy";
    EXPECT_THROW(project.Resolve<IGrabbable>(), engine::DeadHandleError);
    EXPECT_EQ(project.TryResolve<IGrabbable>(), nullptr);
}

}  // namespace
}  // namespace scenetest
