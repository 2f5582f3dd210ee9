// Components bound in a container are owned by their objects: the container hands them out as weak
// handles, and a binding whose component was freed reads as dead instead of pointing at freed memory.
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"

namespace kitchen {
// Base of IStove, so that an alias can lead from one interface to another.
struct IHeatSource {
    virtual ~IHeatSource() = default;
};
struct IStove : IHeatSource {
    virtual int Heat() const = 0;
};
// Only the Component base ties the stove to an object; the interfaces know nothing of lifetime.
struct Stove : engine::Component, IStove {
    int Heat() const override { return 7; }
};
// A service the container owns, trackable or not.
struct Recipes : engine::Trackable {};
// Has no Trackable base, so a handle could not tell when it is gone.
struct Timer {};
}  // namespace kitchen

namespace {

using engine::Container;
using engine::DeadHandleError;
using kitchen::IStove;
using kitchen::Stove;

struct ComponentBinding : ::testing::Test {
    // Declared first and so destroyed last: the references below point into it, and the container
    // goes before it.
    engine::World world;
    engine::Object& object = world.ActiveScene().CreateObject("Stove");
    Stove& stove = object.AddComponent<Stove>();
    Container container;

    // Destroy is followed by a frame because the tests need the component gone, not just marked.
    // Afterwards the object and stove references dangle and must not be used.
    void FreeTheStove() {
        object.Destroy();
        world.RunFrames(1);
    }
};

TEST_F(ComponentBinding, HandsOutHandlesThatReadAsNullOnceTheComponentIsFreed) {
    container.BindExisting(stove);
    // The same component is bound under two types, each needing its own binding.
    container.BindExisting<IStove>(stove);
    engine::Handle<Stove> byType = container.ResolveHandle<Stove>();
    engine::Handle<IStove> byInterface = container.ResolveHandle<IStove>();
    EXPECT_EQ(byType.Get(), &stove);
    EXPECT_EQ(byInterface->Heat(), 7);
    EXPECT_EQ(&container.Resolve<IStove>(), &stove) << "a live component resolves as before";

    FreeTheStove();
    EXPECT_FALSE(byType);
    EXPECT_FALSE(byInterface);
    // Access through a dead handle throws; testing the handle first, as above, does not.
    EXPECT_THROW((void)byInterface->Heat(), DeadHandleError);
}

TEST_F(ComponentBinding, ResolvingAFreedComponentThrowsOrGivesNull) {
    container.BindExisting<IStove>(stove);
    container.BindAlias<kitchen::IHeatSource, IStove>();
    FreeTheStove();

    try {
        container.Resolve<IStove>();
        FAIL() << "expected DeadHandleError";
    } catch (const DeadHandleError& e) {
        // The message names the type that was asked for, the interface, not the concrete Stove.
        EXPECT_NE(std::string(e.what()).find("kitchen::IStove"), std::string::npos) << e.what();
    }
    EXPECT_THROW(container.Resolve<kitchen::IHeatSource>(), DeadHandleError)
        << "an alias shares the liveness";
    // The Try forms turn a freed component into null or an empty handle, where Resolve throws.
    EXPECT_EQ(container.TryResolve<IStove>(), nullptr);
    EXPECT_FALSE(container.ResolveHandle<IStove>());
    EXPECT_FALSE(container.TryResolveHandle<IStove>());
}

TEST_F(ComponentBinding, AFactoryOfComponentsIsMadeOnceAndTracked) {
    int calls = 0;
    container.BindComponentFactory<IStove>([&](Container&) {
        ++calls;
        // The first argument is the tracked component, the second the interface pointer to hand
        // out; IStove alone offers nothing to track.
        return engine::Handle<IStove>(stove, &stove);
    });
    // Binding does not run the factory; the first resolve does, and the second reuses its result.
    EXPECT_EQ(calls, 0);
    engine::Handle<IStove> held = container.ResolveHandle<IStove>();
    EXPECT_EQ(&container.Resolve<IStove>(), &stove);
    EXPECT_EQ(calls, 1);

    FreeTheStove();
    EXPECT_FALSE(held);
    EXPECT_THROW(container.Resolve<IStove>(), DeadHandleError);
    EXPECT_EQ(calls, 1) << "a freed component is not made again";
}

TEST_F(ComponentBinding, ServicesTheContainerOwnsAreHandedOutAsHandlesOnlyWhenTrackable) {
    container.BindSingle<kitchen::Recipes>();
    container.BindSingle<kitchen::Timer>();
    EXPECT_TRUE(container.ResolveHandle<kitchen::Recipes>());
    EXPECT_THROW(container.ResolveHandle<kitchen::Timer>(), engine::ResolveError)
        << "a plain service is kept by reference, it lives as long as its container";
    EXPECT_FALSE(container.TryResolveHandle<IStove>()) << "unbound";
    // An unbound type gives ResolveError, which keeps it distinct from a bound component that has
    // died and gives DeadHandleError.
    EXPECT_THROW(container.ResolveHandle<IStove>(), engine::ResolveError);
}

}  // namespace
