/*
 * Checks which sprites reach the draw list and in what order: by layer, then order, then z, then
 * place in the hierarchy. Most tests build a RenderWorld, arrange a few sprites and let DrawOrder
 * run one frame and read the names back from the last frame's items. The hierarchy tests also
 * cover what is left out, a scene with no camera, and a drawable that throws. Reading a renderer's
 * fields from JSON is tested apart from drawing, and the last test sorts one DrawList several
 * times by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::SortingLayer;
using rendertest::RenderWorld;
using rendertest::SolidSprite;

// Names of the drawn sprites in drawing order.
std::vector<std::string> DrawOrder(RenderWorld& w) {
    // The list is built while a frame runs, so changes made since the last frame show up only
    // after this call.
    w.world.RunFrames(1);
    std::vector<std::string> names;
    // The name is the texture's, not the object's, so the tests name both alike; an item without a
    // texture must not get here.
    for (const auto& item : w.render->LastFrame().Items())
        names.push_back(item.texture->Name());
    return names;
}

// Each case sets all three keys for both sprites, so that a key meant to lose can be made to point
// the other way.
struct SortCase {
    const char* what;
    // Two sprites, "a" created first; the layer, order and z of each.
    SortingLayer layerA;
    int orderA;
    float zA;
    SortingLayer layerB;
    int orderB;
    float zB;
    std::vector<std::string> expected;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.what;
}

class SortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, DrawsByLayerThenOrderThenZThenHierarchy) {
    const SortCase& c = GetParam();
    RenderWorld w;
    // Creating "a" before "b" gives it the earlier place in the hierarchy, which decides the case
    // where every other key is equal.
    auto& a = w.AddSprite("a", SolidSprite(4, 4, {255, 0, 0, 255}, "a"), {0, 0, c.zA});
    auto& b = w.AddSprite("b", SolidSprite(4, 4, {0, 255, 0, 255}, "b"), {0, 0, c.zB});
    a.SetSortingLayer(c.layerA);
    a.SetSortingOrder(c.orderA);
    b.SetSortingLayer(c.layerB);
    b.SetSortingOrder(c.orderB);
    EXPECT_EQ(DrawOrder(w), c.expected) << c.what;
}

// Where two keys disagree, the stronger one has to show. In "order beats z", "a" has z 5 against
// -5 and would draw first by distance, but its order 1 is above 0, so the result is "b", "a". In
// the first case order 1000 cannot lift a Default sprite above a Highlight one at -1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrder,
    ::testing::Values(
        SortCase{"a later layer wins over any order",
                 SortingLayer::Highlight,
                 -1000,
                 0,
                 SortingLayer::Default,
                 1000,
                 0,
                 {"b", "a"}},
        SortCase{"UI lies between Default and Highlight",
                 SortingLayer::UI,
                 0,
                 0,
                 SortingLayer::Highlight,
                 -5,
                 0,
                 {"a", "b"}},
        SortCase{"within a layer the higher order draws later",
                 SortingLayer::Default,
                 3,
                 0,
                 SortingLayer::Default,
                 -2,
                 0,
                 {"b", "a"}},
        SortCase{"negative orders sort below zero",
                 SortingLayer::Default,
                 0,
                 0,
                 SortingLayer::Default,
                 -1,
                 0,
                 {"b", "a"}},
        SortCase{"same order: the farther (larger z) draws first",
                 SortingLayer::Default,
                 0,
                 -1,
                 SortingLayer::Default,
                 0,
                 2,
                 {"b", "a"}},
        SortCase{"order beats z", SortingLayer::Default, 1, 5, SortingLayer::Default, 0, -5, {"b", "a"}},
        SortCase{"all equal: hierarchy order",
                 SortingLayer::Default,
                 0,
                 0,
                 SortingLayer::Default,
                 0,
                 0,
                 {"a", "b"}}));

// The traversal goes depth first: an object, then its whole subtree, then its next sibling.
// Sprites here leave layer, order and z alike, so the hierarchy alone decides.
TEST(SortOrderHierarchy, ParentBeforeChildThenSiblingsThenPersistentScene) {
    RenderWorld w;
    auto sprite = [](const char* n) { return SolidSprite(2, 2, {255, 255, 255, 255}, n); };
    auto& root = w.AddSprite("root", sprite("root"));
    // A second root created before the child: the child still comes right after its parent.
    w.AddSprite("second", sprite("second"));
    auto& child = w.AddSprite("child", sprite("child"), {}, &root.Owner());
    w.AddSprite("grandchild", sprite("grandchild"), {}, &child.Owner());
    // Objects of the persistent scene come after those of the active scene.
    engine::Object& kept = w.world.PersistentScene().CreateObject("kept");
    kept.AddComponent<engine::SpriteRenderer>(sprite("kept"));
    EXPECT_EQ(DrawOrder(w), (std::vector<std::string>{"root", "child", "grandchild", "second", "kept"}));

    // Moving an object in the hierarchy moves it in the drawing order.
    root.Owner().Child(0).SetParent(nullptr);
    // Given no parent, "child" becomes the last root, behind "second", and takes "grandchild"
    // along.
    EXPECT_EQ(DrawOrder(w), (std::vector<std::string>{"root", "second", "child", "grandchild", "kept"}));
}

// Five of the six sprites are kept out, each for its own reason: a disabled renderer, an inactive
// object, an inactive parent, no sprite, and a colour with zero alpha.
TEST(SortOrderHierarchy, SkipsDisabledRenderersInactiveObjectsAndMissingSprites) {
    RenderWorld w;
    auto& shown = w.AddSprite("shown", SolidSprite(2, 2, {1, 2, 3, 255}, "shown"));
    auto& disabled = w.AddSprite("disabled", SolidSprite(2, 2, {1, 2, 3, 255}, "disabled"));
    auto& hiddenParent = w.AddSprite("hiddenParent", SolidSprite(2, 2, {1, 2, 3, 255}, "hiddenParent"));
    w.AddSprite("underHidden", SolidSprite(2, 2, {1, 2, 3, 255}, "underHidden"), {}, &hiddenParent.Owner());
    w.AddSprite("noSprite", nullptr);
    auto& transparent = w.AddSprite("transparent", SolidSprite(2, 2, {1, 2, 3, 255}, "transparent"));
    disabled.SetEnabled(false);
    hiddenParent.Owner().SetActive(false);
    // With alpha 0 nothing could be seen, so no item is made at all, though object and renderer
    // are both active.
    transparent.SetColor(engine::Color::White().WithAlpha(0));
    EXPECT_EQ(DrawOrder(w), (std::vector<std::string>{"shown"}));

    disabled.SetEnabled(true);
    hiddenParent.Owner().SetActive(true);
    // The ones switched back on return to their places by creation, and "underHidden" comes back
    // with its parent without being touched itself. "noSprite" and "transparent" stay out.
    EXPECT_EQ(DrawOrder(w), (std::vector<std::string>{"shown", "disabled", "hiddenParent", "underHidden"}));
    (void)shown;
}

TEST(SortOrderHierarchy, HierarchyIndexIsThePositionInTheTraversal) {
    RenderWorld w;
    auto& first = w.AddSprite("first", SolidSprite(2, 2, {0, 0, 0, 255}, "first"));
    w.AddSprite("second", SolidSprite(2, 2, {0, 0, 0, 255}, "second"));
    // Order 1 makes "first" draw last, so drawing order and hierarchy index differ: items[0] is
    // "second" with index 1, items[1] is "first" with index 0.
    first.SetSortingOrder(1);
    w.world.RunFrames(1);
    const auto& items = w.render->LastFrame().Items();
    // Must stop the test on failure, as the lines below index both items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].texture->Name(), "second");
    EXPECT_EQ(items[0].key.hierarchy, 1u);
    EXPECT_EQ(items[1].key.hierarchy, 0u);
    EXPECT_EQ(items[1].key.order, 1);
}

// A bare world is used because RenderWorld would bind both a camera and a backend.
TEST(SortOrderHierarchy, NoCameraDrawsNothingAndNoBackendStillBuildsTheList) {
    engine::World world;
    // Declared after the world, so it is destroyed before it, the same order the fixture's
    // destructor keeps.
    engine::RenderSystem render(world);
    world.ActiveScene().CreateObject("s").AddComponent<engine::SpriteRenderer>(
        SolidSprite(2, 2, {0, 0, 0, 255}));
    world.RunFrames(1);
    EXPECT_TRUE(render.LastFrame().Items().empty());
    // Bound after the render system was made and after a frame has run, so the camera has to be
    // looked up again for a later frame. The list then holds one item even with no backend to draw
    // it.
    world.ProjectContainer().BindInstance<engine::Camera>(std::make_shared<engine::Camera>());
    world.RunFrames(1);
    EXPECT_EQ(render.LastFrame().Items().size(), 1u);
}

// A drawable that fails must not take the frame with it.
struct FailingDrawable : engine::Component, engine::Drawable {
    // Offers the component itself as something to draw, which is how Submit comes to be called
    // during a frame.
    const engine::Drawable* AsDrawable() const override { return this; }
    void Submit(engine::DrawList&, const engine::RenderContext&) const override {
        throw engine::InvalidOperationException("broken drawable");
    }
    SortingLayer GetSortingLayer() const override { return SortingLayer::Default; }
    int GetSortingOrder() const override { return 0; }
};

TEST(SortOrderHierarchy, AThrowingDrawableIsLoggedAndTheOthersStillDraw) {
    RenderWorld w;
    // Created first, so it stands ahead of "good" in the hierarchy and a throw that ended the loop
    // would lose "good" as well.
    w.world.ActiveScene().CreateObject("bad").AddComponent<FailingDrawable>();
    w.AddSprite("good", SolidSprite(2, 2, {0, 0, 0, 255}, "good"));
    // Has to exist before DrawOrder runs the frame, or the error would be logged with nobody
    // listening.
    engine::LogCapture log;
    EXPECT_EQ(DrawOrder(w), (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken drawable"));
}

TEST(SpriteRendererFields, ReadFromJsonByTheirFileNames) {
    engine::SpriteRenderer r;
    engine::FromJson(
        engine::Json::parse(R"({"color": "#ff000080", "sortingLayer": "Highlight", "sortingOrder": -3,
                                             "flipX": true})"),
        r);
    EXPECT_EQ(r.GetSortingLayer(), SortingLayer::Highlight);
    EXPECT_EQ(r.GetSortingOrder(), -3);
    EXPECT_TRUE(r.FlipX());
    EXPECT_FALSE(r.FlipY());
    EXPECT_FLOAT_EQ(r.GetColor().r, 1.0f);
    // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502 and not
    // exactly one half.
    EXPECT_NEAR(r.GetColor().a, 128 / 255.0f, 1e-6);
    // An unknown layer name is an error and does not quietly fall back to a default layer.
    EXPECT_THROW(engine::FromJson(engine::Json::parse(R"({"sortingLayer": "Front"})"), r),
                 engine::FieldError);
}

}  // namespace

namespace {

// A list sorted again must follow its keys as they are now, not the order it found the last time.
TEST(SortOrderAgain, AListSortedAgainFollowsAChangedKeyAndItsItemsAsTheyAreNow) {
    engine::DrawList list;
    // Fills the list anew with (name, order) items, sorts it and gives the names in drawing order.
    auto sorted = [&list](std::initializer_list<std::pair<const char*, int>> items) {
        // The same list is emptied and filled again, not replaced, so an order remembered by an
        // earlier Sort could still do harm here.
        list.Clear();
        for (auto [name, order] : items) {
            engine::DrawItem it = rendertest::ScreenQuad(
                {0, 0}, {1, 1}, engine::Color::White(), rendertest::SolidTexture(1, 1, {1, 1, 1, 255}, name));
            it.key.order = order;
            list.Add(std::move(it));
        }
        list.Sort();
        std::vector<std::string> names;
        for (const auto& it : list.Items())
            names.push_back(it.texture->Name());
        return names;
    };
    // Orders 2, 0, 1 sort to 0, 1, 2, which gives "b", "c", "a".
    EXPECT_EQ(sorted({{"a", 2}, {"b", 0}, {"c", 1}}), (std::vector<std::string>{"b", "c", "a"}));
    // The same keys with other items: the same order, with the new items in it.
    EXPECT_EQ(sorted({{"x", 2}, {"y", 0}, {"z", 1}}), (std::vector<std::string>{"y", "z", "x"}));
    // One key changed, then one item fewer.
    EXPECT_EQ(sorted({{"x", 2}, {"y", 3}, {"z", 1}}), (std::vector<std::string>{"z", "x", "y"}));
    // An order kept from the three-item call would name a position that two items do not have.
    EXPECT_EQ(sorted({{"x", 2}, {"y", 3}}), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
