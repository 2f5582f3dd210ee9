/*
 * Checks which collider lies under the pointer and which events it then receives. The picking
 * tests place overlapping boxes in a PointerWorld and call PickCollider directly. The pointer
 * tests drive the pointer frame by frame, and the pressable objects write to one journal under
 * their names, which gives the order of events across objects. The press decides who owns the
 * hold: drags and the release go to the pressed collider wherever the pointer is by then.
 */
#include <gtest/gtest.h>

#include "engine/input/ColliderPicking.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/PointerWorld.h"

namespace {

using engine::BoxCollider2D;
using engine::Object;
using engine::SortingLayer;
using testing_support::FakeRenderer;
using testing_support::PointerRecorder;
using testing_support::PointerWorld;
using testing_support::Pressable;

// The defaults describe a plain object, so a case has to state just what differs.
struct Layering {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float z = 0;
};

struct PickCase {
    const char* what;
    Layering first;   // created first (earlier in hierarchy order)
    Layering second;  // created second
    // The name of the object that should win, "First" or "Second".
    const char* expected;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.what;
}

class ColliderPicking : public ::testing::TestWithParam<PickCase> {};

TEST_P(ColliderPicking, TopmostOfTwoOverlappingWins) {
    const PickCase& c = GetParam();
    PointerWorld w;
    auto make = [&](const char* name, Layering l) -> Object& {
        Object& o = w.Create(name);
        // Both objects share x and y and so overlap; only depth, layer and order can separate
        // them.
        o.SetLocalPosition({0, 0, l.z});
        o.AddComponent<FakeRenderer>(l.layer, l.order);
        o.AddComponent<BoxCollider2D>();
        return o;
    };
    make("First", c.first);
    make("Second", c.second);
    // A point inside both boxes, a little off their common centre.
    auto* hit = engine::PickCollider(w.world, {0.1f, 0.1f});
    // Has to stop the test here, because the next line reads through the pointer.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Owner().Name(), c.expected) << c.what;
}

// In each case but the last, the next weaker rule would pick the other object. In "order beats z",
// First has order 2 at depth 5 and Second order 1 at depth -5: depth alone would choose Second, so
// First proves that order is compared earlier. In "smaller z is nearer", the hierarchy alone would
// choose Second.
INSTANTIATE_TEST_SUITE_P(
    Rules, ColliderPicking,
    ::testing::Values(
        PickCase{
            "layer beats order", {SortingLayer::Highlight, -5, 0}, {SortingLayer::Default, 100, 0}, "First"},
        PickCase{"UI layer above Default", {SortingLayer::Default, 3, 0}, {SortingLayer::UI, 0, 0}, "Second"},
        PickCase{"order beats z", {SortingLayer::Default, 2, 5}, {SortingLayer::Default, 1, -5}, "First"},
        PickCase{
            "smaller z is nearer", {SortingLayer::Default, 0, -1}, {SortingLayer::Default, 0, 2}, "First"},
        PickCase{"same everything: later in hierarchy",
                 {SortingLayer::Default, 0, 0},
                 {SortingLayer::Default, 0, 0},
                 "Second"}));

TEST(ColliderPickingRules, SkipsDisabledCollidersAndInactiveObjectsAndUsesParentRenderer) {
    PointerWorld w;
    // All the objects sit at the origin, and each step below takes the current winner away to
    // uncover the next one. Below and Later have no renderer and tie, so Later wins by its place
    // in the hierarchy.
    Object& below = w.Create("Below");
    below.AddComponent<BoxCollider2D>();
    Object& parent = w.Create("Parent");
    parent.AddComponent<FakeRenderer>(SortingLayer::Default, 10);
    Object& child = w.Create("Child", &parent);
    auto& childBox = child.AddComponent<BoxCollider2D>();
    Object& later = w.Create("Later");  // later in hierarchy, but order 0 < the child's inherited 10
    later.AddComponent<BoxCollider2D>();

    EXPECT_EQ(&engine::PickCollider(w.world, {0, 0})->Owner(), &child);
    // Only the collider is switched off; its object stays active. The next step tests the other
    // way round, with an inactive object whose collider is enabled.
    childBox.SetEnabled(false);
    EXPECT_EQ(&engine::PickCollider(w.world, {0, 0})->Owner(), &later);
    later.SetActive(false);
    EXPECT_EQ(&engine::PickCollider(w.world, {0, 0})->Owner(), &below);
    EXPECT_EQ(engine::PickCollider(w.world, {3, 3}), nullptr);
}

TEST(ColliderPointer, PressDragsEveryHeldFrameAndReleasesToThePressedColliderAnywhere) {
    PointerWorld w;
    std::vector<std::string> journal;
    Object& egg = Pressable(w, "egg", journal);
    Pressable(w, "bowl", journal, {4, 0, 0});

    // PressAt, MoveTo and ReleaseAt each run one frame. That gives five events here: down, two
    // drags from the plain frames, one from the move, and the release. ScreenOf turns a world
    // position into the screen point that the pointer needs.
    w.PressAt(w.ScreenOf({0, 0, 0}));
    w.Frame();  // held without moving: still a drag
    w.Frame();
    w.MoveTo(w.ScreenOf({4, 0, 0}));  // over the bowl now
    w.ReleaseAt(w.ScreenOf({4, 0, 0}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"egg.down", "egg.drag", "egg.drag", "egg.drag", "egg.up!over"}));
    auto* rec = egg.GetComponent<PointerRecorder>();
    EXPECT_NEAR(rec->worldPositions.back().x, 4.0f, 1e-3f);
    // The recorder keeps one position for each event, so index 3 is the third drag, the one made
    // by the move to the bowl.
    EXPECT_NEAR(rec->worldPositions[3].x, 4.0f, 1e-3f);

    journal.clear();
    w.Frame();  // nothing held, nothing sent
    EXPECT_TRUE(journal.empty());
}

TEST(ColliderPointer, PressAndReleaseInOneFrameGiveDownThenUp) {
    PointerWorld w;
    std::vector<std::string> journal;
    Pressable(w, "item", journal);
    // Sets the pointer directly, since PressAt would run a frame between press and release. By the
    // time the frame runs, the button is up again, so reading just its present state would miss
    // the press. There is no drag, as no frame passes while it is held.
    w.pointer->MoveTo(w.ScreenOf({0, 0, 0}));
    w.pointer->SetButton(true);
    w.pointer->SetButton(false);
    w.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"item.down", "item.up"}));
}

// A finger lifted over the bowl and put down again on the spoon between two frames: the held egg gets
// its release where the finger was lifted, then the spoon its press.
TEST(ColliderPointer, AReleaseAndPressInOneFrameEndTheHoldWhereTheFingerWasLifted) {
    PointerWorld w;
    std::vector<std::string> journal;
    Object& egg = Pressable(w, "egg", journal);
    Pressable(w, "bowl", journal, {4, 0, 0});
    Object& spoon = Pressable(w, "spoon", journal, {-3, 2, 0});
    w.PressAt(w.ScreenOf({0, 0, 0}));
    w.MoveTo(w.ScreenOf({4, 0, 0}));
    // The release belongs to the position at this moment, x = 4, although the pointer has moved on
    // to x = -3 when the frame runs. Taking the final position for both events would release the
    // egg over the spoon.
    w.pointer->SetButton(false);
    w.pointer->MoveTo(w.ScreenOf({-3, 2, 0}));
    w.pointer->SetButton(true);
    w.Frame();

    EXPECT_EQ(journal, (std::vector<std::string>{"egg.down", "egg.drag", "egg.up!over", "spoon.down"}));
    auto* eggs = egg.GetComponent<PointerRecorder>();
    EXPECT_NEAR(eggs->worldPositions.back().x, 4.0f, 1e-3f) << "released over the bowl";
    EXPECT_NEAR(eggs->worldPositions.back().y, 0.0f, 1e-3f);
    auto* spoons = spoon.GetComponent<PointerRecorder>();
    // One entry, the press: the frame that presses the spoon sends it no drag.
    ASSERT_EQ(spoons->worldPositions.size(), 1u);
    EXPECT_NEAR(spoons->worldPositions.back().x, -3.0f, 1e-3f);
    EXPECT_NEAR(spoons->worldPositions.back().y, 2.0f, 1e-3f);
}

TEST(ColliderPointer, PressOnEmptySpaceGoesNowhereEvenWhenDraggedOntoACollider) {
    PointerWorld w;
    std::vector<std::string> journal;
    Pressable(w, "item", journal);
    // Nothing is under the pointer here, so this hold has no owner, and passing over the item
    // later does not give it one.
    w.PressAt(w.ScreenOf({3, 3, 0}));
    w.MoveTo(w.ScreenOf({0, 0, 0}));
    w.ReleaseAt(w.ScreenOf({0, 0, 0}));
    EXPECT_TRUE(journal.empty());
}

TEST(ColliderPointer, ReleaseStillArrivesWhenTheObjectWasHiddenDuringTheDrag) {
    PointerWorld w;
    std::vector<std::string> journal;
    Object& item = Pressable(w, "item", journal);
    w.PressAt(w.ScreenOf({0, 0, 0}));
    // The release is still sent, which lets the object end its hold. It is marked "!over" although
    // the pointer has not moved, because an inactive object is not hit.
    item.SetActive(false);
    w.Frame();  // no drag to an inactive object
    w.ReleaseAt(w.ScreenOf({0, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"item.down", "item.up!over"}));
}

TEST(ColliderPointer, DestroyedDuringTheDragGetsNothingMore) {
    PointerWorld w;
    std::vector<std::string> journal;
    Object& item = Pressable(w, "item", journal);
    w.PressAt(w.ScreenOf({0, 0, 0}));
    // Unlike a hidden object, a destroyed one gets no release either, so the journal ends with the
    // press.
    item.Destroy();
    w.Frame();
    w.ReleaseAt(w.ScreenOf({0, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"item.down"}));
}

}  // namespace
