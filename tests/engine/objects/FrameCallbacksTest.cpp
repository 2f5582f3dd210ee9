// The world leaves out of each frame's update passes the components whose type keeps the empty
// OnUpdate or OnLateUpdate. Every component with one of its own must still get it, however it was made
// and wherever in its classes the override sits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/ParamNames.h"

namespace {

// Both counters are shared by the probe types, so they add up calls over the whole object and not
// per component. They outlive a test, which is why the test zeroes them before it measures.
int updates = 0;
int lateUpdates = 0;

class Plain : public engine::Component {};

class CountsUpdates : public engine::Component {
public:
    void OnUpdate() override { ++updates; }
};

// The override sits in a base class; the type added adds nothing.
class InheritsUpdate : public CountsUpdates {};

// The override is private, so code outside the class may not name it, yet a virtual call through
// the base still reaches it.
class PrivateUpdate : public engine::Component {
    void OnUpdate() override { ++updates; }
};

class OnlyLate : public engine::Component {
public:
    void OnLateUpdate() override { ++lateUpdates; }
};

class Registered : public engine::Component {
public:
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lateUpdates; }
};

}  // namespace

// The string is the key that the registry case below passes to Find, whose result it dereferences
// without a check, so the two spellings must stay the same.
ENGINE_REGISTER_COMPONENT(Registered, "FrameCallbacksTestRegistered")

namespace {

static_assert(!engine::detail::OverridesUpdate<Plain>() && !engine::detail::OverridesLateUpdate<Plain>(),
              "a component without its own callbacks is left out of the update passes");
// The two passes are decided separately: a type with only OnUpdate is kept out of the late pass,
// and OnlyLate below is the reverse.
static_assert(engine::detail::OverridesUpdate<InheritsUpdate>() &&
              !engine::detail::OverridesLateUpdate<InheritsUpdate>());
static_assert(engine::detail::OverridesUpdate<PrivateUpdate>());
static_assert(!engine::detail::OverridesUpdate<OnlyLate>() &&
              engine::detail::OverridesLateUpdate<OnlyLate>());

// The two numbers are what all the components that `add` puts on the object should count together
// in one frame.
struct MadeCase {
    const char* what;
    std::function<void(engine::Object&)> add;
    int updatesPerFrame;
    int lateUpdatesPerFrame;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words instead of its
// raw bytes.
void PrintTo(const MadeCase& c, std::ostream* os) {
    *os << c.what;
}

class FrameCallbacks : public ::testing::TestWithParam<MadeCase> {};

TEST_P(FrameCallbacks, AComponentWithItsOwnUpdateGetsItEveryFrame) {
    engine::World world;
    engine::Object& object = world.ActiveScene().CreateObject("o");
    GetParam().add(object);
    world.RunFrames(1);
    // The first frame is run and its counts dropped, so that only settled frames are measured. A
    // case of 1 and 0 must then read 3 and 0 after three frames; a skipped call or a doubled one
    // both show.
    updates = lateUpdates = 0;
    world.RunFrames(3);
    EXPECT_EQ(updates, 3 * GetParam().updatesPerFrame) << GetParam().what;
    EXPECT_EQ(lateUpdates, 3 * GetParam().lateUpdatesPerFrame) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Made, FrameCallbacks,
    ::testing::Values(
        MadeCase{"added by type", [](engine::Object& o) { o.AddComponent<CountsUpdates>(); }, 1, 0},
        MadeCase{"its override in a base class", [](engine::Object& o) { o.AddComponent<InheritsUpdate>(); },
                 1, 0},
        MadeCase{"a private override", [](engine::Object& o) { o.AddComponent<PrivateUpdate>(); }, 1, 0},
        MadeCase{"only a late update", [](engine::Object& o) { o.AddComponent<OnlyLate>(); }, 0, 1},
        MadeCase{"handed over without its type",
                 [](engine::Object& o) { o.AddComponentPtr(std::make_unique<InheritsUpdate>()); }, 1, 0},
        MadeCase{"made by the component registry, as a scene file makes it",
                 [](engine::Object& o) {
                     // No component type is named here, so the callbacks have to be found without
                     // a template argument that tells them.
                     o.AddComponentPtr(
                         engine::ComponentRegistry::Find("FrameCallbacksTestRegistered")->create());
                 },
                 1, 1},
        MadeCase{"several on one object, with one that has none",
                 [](engine::Object& o) {
                     // Plain adds nothing to either count, so the totals of 1 and 1 come from the
                     // other two and show that it does not hide them.
                     o.AddComponent<Plain>();
                     o.AddComponent<CountsUpdates>();
                     o.AddComponent<OnlyLate>();
                 },
                 1, 1}),
    testsupport::PrintedName());

}  // namespace
