// Component lookups by type and by interface, on the object, up the parents, down the children and
// across the scene.
#include <gtest/gtest.h>

#include "engine/objects/World.h"

namespace {

using engine::Object;
using engine::World;

// Not derived from Component, so a lookup by this type has to test each component at run time. The
// virtual destructor makes the type polymorphic.
struct ITarget {
    virtual ~ITarget() = default;
};
// Carries a name, so a test can tell which of several matching components a lookup returned.
struct Tagged : engine::Component {
    explicit Tagged(std::string t) : tag(std::move(t)) {}
    std::string tag;
};
// Matches three kinds of lookup: its own type, its base Tagged and the interface.
struct Target : Tagged, ITarget {
    using Tagged::Tagged;
};
// Never attached to anything, for lookups that must come back empty.
struct Other : engine::Component {};

// Turns a result list into names, keeping the order so that tests can compare it.
template <class T>
std::vector<std::string> Tags(const std::vector<T*>& found) {
    std::vector<std::string> out;
    // With T as ITarget this casts sideways, from the interface to a sibling base of the same
    // object. Everything passed in must be a Tagged, as the result is dereferenced without a
    // check.
    for (T* t : found)
        out.push_back(dynamic_cast<Tagged*>(t)->tag);
    return out;
}

using Names = std::vector<std::string>;

// root(Tagged "root")
//   a(Target "a")
//     a1 [inactive] (Target "a1")
//       a1x (Target "a1x")
//   b(Tagged "b", Target "b2")
// second(Target "second")
class Lookup : public ::testing::Test {
protected:
    // Members are initialised in the order declared, so the world comes before the objects and
    // each parent before its children. The references stay valid as long as the world owns the
    // objects.
    World world;
    Object& root = world.ActiveScene().CreateObject("root");
    Object& a = root.CreateChild("a");
    Object& a1 = a.CreateChild("a1");
    Object& a1x = a1.CreateChild("a1x");
    Object& b = root.CreateChild("b");
    Object& second = world.ActiveScene().CreateObject("second");

    void SetUp() override {
        root.AddComponent<Tagged>("root");
        a.AddComponent<Target>("a");
        a1.AddComponent<Target>("a1");
        a1x.AddComponent<Target>("a1x");
        b.AddComponent<Tagged>("b");
        b.AddComponent<Target>("b2");
        second.AddComponent<Target>("second");
        // Switches off a1 and with it a1x, whose own flag stays on. Tests can thus tell the
        // effective state from an object's own flag.
        a1.SetActive(false);
    }
};

// b holds a plain Tagged and then a Target, so the exact type, the base and the interface each
// give a different answer.
TEST_F(Lookup, OnTheObjectByExactTypeBaseAndInterface) {
    EXPECT_EQ(b.GetComponent<Target>()->tag, "b2");
    EXPECT_EQ(b.GetComponent<Tagged>()->tag, "b") << "first in attach order that matches";
    EXPECT_EQ(Tags(b.GetComponents<Tagged>()), (Names{"b", "b2"}));
    EXPECT_EQ(Tags(b.GetComponents<ITarget>()), (Names{"b2"}));
    // The root type matches any component, so this asks whether the object has one at all.
    EXPECT_NE(b.GetComponent<engine::Component>(), nullptr);
    EXPECT_EQ(b.GetComponent<Other>(), nullptr);
    EXPECT_TRUE(b.GetComponents<Other>().empty());
}

TEST_F(Lookup, InParentsStartsAtTheObjectAndSkipsInactiveUnlessAsked) {
    EXPECT_EQ(a1x.GetComponentInParent<Target>(true)->tag, "a1x");
    // a1x and a1 are inactive in the hierarchy; a is the first active one.
    EXPECT_EQ(a1x.GetComponentInParent<Target>()->tag, "a");
    // Target is also a Tagged, so the search ends at a and doesn't go on to the root's plain
    // Tagged.
    EXPECT_EQ(a1x.GetComponentInParent<Tagged>()->tag, "a");
    EXPECT_EQ(a.GetComponentInParent<Other>(true), nullptr);
    EXPECT_EQ(dynamic_cast<Target*>(a1.GetComponentInParent<ITarget>(true))->tag, "a1");
}

TEST_F(Lookup, InChildrenDepthFirstWithAndWithoutInactive) {
    EXPECT_EQ(root.GetComponentInChildren<Target>()->tag, "a");
    // The search covers the starting object too; root is missing because it holds a Tagged and no
    // Target.
    EXPECT_EQ(Tags(root.GetComponentsInChildren<Target>()), (Names{"a", "b2"}));
    EXPECT_EQ(Tags(root.GetComponentsInChildren<Target>(true)), (Names{"a", "a1", "a1x", "b2"}));
    EXPECT_EQ(Tags(root.GetComponentsInChildren<ITarget>(true)), (Names{"a", "a1", "a1x", "b2"}));
    EXPECT_EQ(a1.GetComponentInChildren<Target>(), nullptr) << "an inactive object finds nothing";
    EXPECT_EQ(a1.GetComponentInChildren<Target>(true)->tag, "a1");
}

// Each root's subtree is walked to its end before the next root, so b2 comes before second.
TEST_F(Lookup, FindAllInTheSceneInHierarchyOrder) {
    auto& scene = world.ActiveScene();
    EXPECT_EQ(Tags(scene.FindAll<Target>()), (Names{"a", "b2", "second"}));
    EXPECT_EQ(Tags(scene.FindAll<Target>(true)), (Names{"a", "a1", "a1x", "b2", "second"}));
    // b gives two entries, in the order its components were attached.
    EXPECT_EQ(Tags(scene.FindAll<Tagged>()), (Names{"root", "a", "b", "b2", "second"}));
    EXPECT_EQ(scene.FindFirst<Target>()->tag, "a");
    EXPECT_EQ(scene.FindFirst<Other>(), nullptr);
}

TEST_F(Lookup, WorldFindAllAddsThePersistentSceneAfterTheActiveOne) {
    // Moves the object out of the active scene. It was created before extra but is listed after
    // it, because the persistent scene is searched last.
    second.MarkPersistent();
    auto& extra = world.ActiveScene().CreateObject("extra");
    extra.AddComponent<Target>("extra");
    EXPECT_EQ(Tags(world.FindAll<Target>()), (Names{"a", "b2", "extra", "second"}));
    EXPECT_EQ(world.FindFirst<Target>()->tag, "a");
}

// No frame is run here: lookups skip a component from the moment Destroy is called, though it
// hasn't been freed yet.
TEST_F(Lookup, DestroyedComponentsAreNotFound) {
    b.GetComponent<Target>()->Destroy();
    EXPECT_EQ(b.GetComponent<ITarget>(), nullptr);
    EXPECT_EQ(Tags(world.ActiveScene().FindAll<Target>()), (Names{"a", "second"}));
}

// A path given to the scene starts with a root object's name, while one given to an object starts
// with a child's. Inactive objects are found as well, as a1 and a1x show.
TEST_F(Lookup, ObjectsByPath) {
    auto& scene = world.ActiveScene();
    EXPECT_EQ(scene.Find("root/a/a1/a1x"), &a1x);
    EXPECT_EQ(scene.Find("second"), &second);
    EXPECT_EQ(scene.Find("root/missing"), nullptr);
    EXPECT_EQ(root.Find("a/a1"), &a1);
    EXPECT_EQ(a1x.Path(), "root/a/a1/a1x");
    // Counted from zero among the parent's children: a is 0, b is 1.
    EXPECT_EQ(b.SiblingIndex(), 1u);
}

}  // namespace
