// Weak handles between scene objects: null once the target is gone, an error naming the type when a dead
// one is dereferenced.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/objects/World.h"

namespace game_like {
// Namespaced like game code, so the error shows the full name.
struct IPourable {
    virtual ~IPourable() = default;
    virtual int Amount() const = 0;
};
// IPourable is a second base beside Component, so the two parts of a Jug normally have different
// addresses. An interface handle has to convert the pointer, not just relabel it.
struct Jug : engine::Component, IPourable {
    int amount = 3;
    int Amount() const override { return amount; }
};
// A component without IPourable, for the conversion that must give a null handle.
struct Lid : engine::Component {};
}  // namespace game_like

namespace {

using engine::DeadHandleError;
using engine::Handle;
using engine::HandleAs;
using engine::HandleOf;
using engine::World;
using game_like::IPourable;
using game_like::Jug;

// Follows three handles to the same object and component through destruction: one to the exact
// type, one to the object and one to the base class.
TEST(Handle, ReadsAsNullOnceItsTargetIsFreed) {
    World world;
    auto& object = world.ActiveScene().CreateObject("jug");
    Jug& jug = object.AddComponent<Jug>();
    Handle<Jug> h = HandleOf(jug);
    Handle<engine::Object> ho = HandleOf(&object);
    Handle<engine::Component> base = h;  // derived to base keeps the target
    ASSERT_TRUE(h);
    EXPECT_EQ(h.Get(), &jug);
    EXPECT_EQ(base.Get(), &jug);
    EXPECT_EQ(h->amount, 3);

    object.Destroy();
    EXPECT_TRUE(h) << "destruction is deferred to the end of the frame";
    // Carries out the pending destruction. From here on the references jug and object dangle, so
    // the checks go through the handles alone.
    world.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(base);
    EXPECT_TRUE(h == nullptr);
}

// The message carries the full type name, so the text is compared as well as the exception type.
TEST(Handle, DereferencingADeadHandleThrowsNamingTheType) {
    World world;
    auto& object = world.ActiveScene().CreateObject("jug");
    Handle<Jug> h = HandleOf(object.AddComponent<Jug>());
    Handle<engine::Object> ho = HandleOf(&object);
    object.Destroy();
    world.RunFrames(1);

    try {
        (void)h->amount;
        // Reached if the access didn't throw; without it a silent read of a dead handle would
        // pass.
        FAIL() << "expected DeadHandleError";
    } catch (const DeadHandleError& e) {
        EXPECT_STREQ(
            e.what(),
            "The object of type 'game_like::Jug' has been destroyed but you are still trying to access it.");
    }
    EXPECT_THROW((void)*h, DeadHandleError);
    // The arrow operator throws before Name() is entered, so the freed object is never touched.
    EXPECT_THROW(ho->Name(), DeadHandleError);
    Handle<Jug> empty;
    EXPECT_THROW((void)empty->amount, DeadHandleError) << "an empty handle is as dead as a freed one";
}

TEST(Handle, InterfaceHandlesFollowTheirComponent) {
    World world;
    auto& object = world.ActiveScene().CreateObject("jug");
    Jug& jug = object.AddComponent<Jug>();
    auto& lid = object.AddComponent<game_like::Lid>();
    // HandleAs starts from a component pointer and looks for the interface at run time, so the
    // result can be null even for a live component.
    Handle<IPourable> pourable = HandleAs<IPourable>(&jug);
    ASSERT_TRUE(pourable);
    EXPECT_EQ(pourable->Amount(), 3);
    EXPECT_FALSE(HandleAs<IPourable>(&lid)) << "a component without the interface gives a null handle";
    EXPECT_FALSE(HandleAs<IPourable>(nullptr));

    // Destroys the component and not its object, so the handle must follow the component's own
    // life.
    jug.Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(pourable);
    try {
        pourable->Amount();
        FAIL() << "expected DeadHandleError";
    } catch (const DeadHandleError& e) {
        // The name in the message is the type the handle was declared with, not the Jug it pointed
        // to.
        EXPECT_NE(std::string(e.what()).find("'game_like::IPourable'"), std::string::npos) << e.what();
    }
}

TEST(Handle, ComparesByTarget) {
    World world;
    auto& a = world.ActiveScene().CreateObject("a");
    auto& b = world.ActiveScene().CreateObject("b");
    EXPECT_TRUE(HandleOf(&a) == HandleOf(&a));
    EXPECT_FALSE(HandleOf(&a) == HandleOf(&b));
    Handle<engine::Object> h = HandleOf(&a);
    // Empties this handle alone; the object it named is still alive.
    h.Reset();
    EXPECT_TRUE(h == nullptr);
    // The type is spelled out because it can't be deduced from nullptr.
    EXPECT_FALSE(HandleOf<engine::Object>(nullptr));
}

TEST(Handle, ReadsNullInsideTheDestructorsOfItsNeighbours) {
    // A component freed with its object must not reach a sibling through a handle: by then the sibling
    // may already be gone.
    struct Watcher : engine::Component {
        Handle<Jug> jug;
        // Points outside the component, because the watcher is gone by the time the result is
        // read.
        bool* sawLiveJug = nullptr;
        ~Watcher() override { *sawLiveJug = static_cast<bool>(jug); }
    };
    // Starts as true, so the test also fails if the destructor never runs.
    bool sawLiveJug = true;
    {
        // The inner block ends the world's life with no frame run, so this covers teardown and not
        // a deferred Destroy.
        World world;
        auto& object = world.ActiveScene().CreateObject("o");
        auto& watcher = object.AddComponent<Watcher>();
        watcher.sawLiveJug = &sawLiveJug;
        // The jug is alive up to the teardown, so a false result can't come from a handle that was
        // never filled.
        watcher.jug = HandleOf(object.AddComponent<Jug>());
    }
    EXPECT_FALSE(sawLiveJug);
}

}  // namespace
