#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using testing_support::UiWorld;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(Canvas, ScalesFromTheReferenceHeight) {
    UiWorld w;
    EXPECT_NEAR(w.canvas.ScaleFactor(), 720.0f / 1080.0f, 1e-6f);
    ExpectNear(w.canvas.Size(), {1920, 1080}, "16:9 keeps the reference");
    w.camera->SetScreenSize({1000, 1000});
    ExpectNear(w.canvas.Size(), {1080, 1080}, "a square screen is as wide as it is tall");
    ExpectNear(w.canvas.CanvasToScreen({0, 0}), {500, 500}, "canvas origin at the screen centre");
    ExpectNear(w.canvas.ScreenToCanvas({0, 0}), {-540, 540}, "screen top-left");
}

TEST(RectTransform, CornerAnchorWithPivotPlacesTheElementFromThatCorner) {
    UiWorld w;
    auto& rect = w.Element("Coins", {-30, -60}, {300, 150});
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    auto c = rect.ScreenCorners();
    // Right edge 30 units in from the canvas's right (960), top 60 down from its top (540); 2/3 px a unit.
    ExpectNear(c[0], {1260 - 200, 40}, "top-left");
    ExpectNear(c[1], {1260, 40}, "top-right");
    ExpectNear(c[2], {1260, 140}, "bottom-right");
    ExpectNear(c[3], {1060, 140}, "bottom-left");
    EXPECT_TRUE(rect.ContainsScreenPoint({1100, 100}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1100, 150}));
}

TEST(RectTransform, StretchedAnchorsFollowTheParentRect) {
    UiWorld w;
    auto& panel = w.Element("Panel", {0, 0}, {400, 200});
    auto& inner = w.Element("Inner", {0, 0}, {-100, -40}, &panel.Owner());
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({1, 1});
    ExpectNear(inner.Size(), {300, 160}, "stretched minus the margins");
    inner.SetSize({100, 100});
    ExpectNear(inner.Size(), {100, 100}, "size set through sizeDelta");
    ExpectNear(inner.SizeDelta(), {-300, -100}, "sizeDelta after SetSize");

    auto& bar = w.Element("Bar", {0, 0}, {0, 20}, &panel.Owner());
    bar.SetAnchorMin({0, 1});  // along the top edge
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    ExpectNear(bar.Size(), {400, 20}, "full width");
    ExpectNear(bar.ScreenCenter(), w.Screen({0, 90}), "hangs from the panel's top");
}

TEST(RectTransform, NestedElementsUseTheParentsPositionScaleAndRotation) {
    UiWorld w;
    auto& parent = w.Element("Parent", {100, 0}, {200, 200});
    parent.Owner().SetLocalScale({2, 2, 1});
    auto& child = w.Element("Child", {10, 0}, {20, 20}, &parent.Owner());
    ExpectNear(child.ScreenPosition(), w.Screen({120, 0}), "scaled offset");
    ExpectNear(child.Size(), {20, 20}, "size stays in the child's own units");
    ExpectNear(child.ScreenCorners()[1] - child.ScreenCorners()[0], {40 * 2.0f / 3.0f, 0},
               "drawn twice as wide");

    parent.Owner().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child.ScreenPosition(), w.Screen({100, 20}), "turned a quarter counter-clockwise");

    // Moving an element onto a screen point (a world point seen through the camera lands there).
    glm::vec2 target = w.ScreenOf({1.5f, -2.0f, 0});
    child.SetScreenPosition(target);
    ExpectNear(child.ScreenPosition(), target, "pivot on the target");
}

TEST(RectTransform, FollowsTheScreenSize) {
    UiWorld w;
    auto& rect = w.Element("Right", {0, 0}, {100, 100});
    rect.SetAnchorMin({1, 0.5f});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetPivot({1, 0.5f});
    ExpectNear(rect.ScreenCorners()[1], {1280, 360 - 100.0f / 3.0f}, "720p");
    w.camera->SetScreenSize({1920, 1080});
    ExpectNear(rect.ScreenCorners()[1], {1920, 490}, "1080p");
}

// Placements are remembered between questions; every change above an element must still move it.
TEST(RectTransform, ALeafFollowsEachChangeOfItsAncestorsAndOfTheHierarchy) {
    UiWorld w;
    auto& outer = w.Element("Outer", {0, 0}, {400, 400});
    auto& middle = w.Element("Middle", {0, 0}, {200, 200}, &outer.Owner());
    middle.SetAnchorMin({0, 0});
    middle.SetAnchorMax({1, 1});
    middle.SetSizeDelta({-100, -100});  // 300x300 inside the outer 400x400
    auto& leaf = w.Element("Leaf", {0, 0}, {10, 10}, &middle.Owner());
    leaf.SetAnchorMin({1, 1});
    leaf.SetAnchorMax({1, 1});  // the middle's top-right corner
    ExpectNear(leaf.ScreenPosition(), w.Screen({150, 150}), "at first");

    outer.SetAnchoredPosition({100, 0});
    ExpectNear(leaf.ScreenPosition(), w.Screen({250, 150}), "the outer element moved");
    outer.SetSizeDelta({600, 400});
    ExpectNear(leaf.ScreenPosition(), w.Screen({350, 150}), "the outer element grew");
    middle.Owner().SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(leaf.ScreenPosition(), w.Screen({100 + 125, 75}), "the middle one shrank");
    w.camera->SetScreenSize({1920, 1080});
    ExpectNear(leaf.ScreenPosition(), w.Screen({225, 75}), "the screen changed size");

    auto& other = w.Element("Other", {-500, 0}, {100, 100});
    leaf.Owner().SetParent(&other.Owner(), false);
    ExpectNear(leaf.ScreenPosition(), w.Screen({-450, 50}), "moved under another parent");

    // The rectangle in between goes: the leaf is placed in the next one up.
    leaf.Owner().SetParent(&middle.Owner(), false);
    middle.Destroy();
    ExpectNear(leaf.ScreenPosition(), w.Screen({300 + 100, 200}), "the middle rectangle destroyed");
    w.Frame();
    ExpectNear(leaf.ScreenPosition(), w.Screen({400, 200}), "and freed");
}

// The same placements however the question is asked: while the frame is drawn and outside it.
TEST(RectTransform, ADeepChainIsPlacedAsItsLevelsSay) {
    UiWorld w;
    engine::Object* parent = &w.canvasObject;
    engine::ui::RectTransform* leaf = nullptr;
    for (int depth = 0; depth < 12; ++depth) {
        leaf = &w.Element("Level" + std::to_string(depth), {10, 0}, {0, 0}, parent);
        leaf->SetAnchorMin({0, 0});
        leaf->SetAnchorMax({1, 1});
        parent = &leaf->Owner();
    }
    leaf->Owner().AddComponent<engine::ui::Image>();
    engine::RenderSystem render(w.world);
    // The drawn image covers the leaf's rectangle; the first vertex is its top-left corner.
    auto drawnTopLeft = [&] {
        engine::DrawList list;
        render.BuildFrame(list);
        return list.Items().empty() ? glm::vec2(NAN) : list.Items()[0].vertices[0].position;
    };
    // Each level is as large as the canvas and 10 units further right.
    ExpectNear(leaf->ScreenPosition(), w.Screen({120, 0}), "twelve steps of 10");
    ExpectNear(leaf->Size(), {1920, 1080}, "stretched all the way down");
    ExpectNear(drawnTopLeft(), w.Screen({120 - 960, 540}), "drawn there");
    w.canvasObject.Child(0).SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(drawnTopLeft(), w.Screen({10 + (110 - 960) * 0.5f, 270}),
               "drawn again after the top level halved");
    ExpectNear(leaf->ScreenPosition(), w.Screen({10 + 110 * 0.5f, 0}), "asked after the drawing");
}

// A leaf three rectangles below the top one, which hangs from the canvas's top-right corner; the two
// in between stretch over their parents and the leaf hangs from a point a quarter across them, so
// whatever moves or resizes the top moves the leaf. A plain object (no rectangle) holds the leaf, and a
// second element stands to one side.
struct Chain {
    UiWorld w;
    engine::ui::RectTransform& top = At(w.Element("Top", {-50, -20}, {800, 600}), {1, 1});
    engine::ui::RectTransform& a = Stretch(w.Element("A", {10, 10}, {-100, -80}, &top.Owner()));
    engine::ui::RectTransform& b = Stretch(w.Element("B", {-20, 5}, {-60, -40}, &a.Owner()));
    engine::Object& gap = w.Create("Gap", &b.Owner());
    engine::ui::RectTransform& leaf = At(w.Element("Leaf", {30, 10}, {40, 20}, &gap), {0.25f, 0.25f});
    engine::ui::RectTransform& side = w.Element("Side", {-600, -300}, {300, 200});

    // Anchors and pivot at one point of the parent (fractions).
    static engine::ui::RectTransform& At(engine::ui::RectTransform& rect, glm::vec2 point) {
        rect.SetAnchorMin(point);
        rect.SetAnchorMax(point);
        rect.SetPivot(point);
        return rect;
    }
    static engine::ui::RectTransform& Stretch(engine::ui::RectTransform& rect) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        return rect;
    }
};

using Corners = std::array<glm::vec2, 4>;

float Distance(const Corners& x, const Corners& y) {
    float most = 0;
    for (size_t i = 0; i < x.size(); ++i)
        most = std::max(most, glm::length(x[i] - y[i]));
    return most;
}

struct AncestorChange {
    const char* what;
    std::function<void(Chain&)> make;
};

// A leaf's corners are remembered; each change above it, made after they were read, must move them
// when they are read again outside a frame, to where a hierarchy built with the change places them.
TEST(RectTransform, EachChangeAboveALeafMovesItWhenAskedAgain) {
    const AncestorChange changes[] = {
        {"anchor min",
         [](Chain& c) {
             c.top.SetAnchorMin({0.5f, 0.5f});
         }},
        {"anchor max",
         [](Chain& c) {
             c.top.SetAnchorMax({0.9f, 0.8f});
         }},
        {"pivot",
         [](Chain& c) {
             c.top.SetPivot({0, 0});
         }},
        {"size",
         [](Chain& c) {
             c.top.SetSizeDelta({500, 300});
         }},
        {"size set",
         [](Chain& c) {
             c.a.SetSize({300, 200});
         }},
        {"offset",
         [](Chain& c) {
             c.top.SetAnchoredPosition({-300, -100});
         }},
        {"position on screen",
         [](Chain& c) {
             c.top.SetScreenPosition({700, 400});
         }},
        {"rotation",
         [](Chain& c) {
             c.top.Owner().SetLocalEulerAngles({0, 0, 30});
         }},
        {"rotation in the world",
         [](Chain& c) { c.a.Owner().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1))); }},
        {"scale",
         [](Chain& c) {
             c.top.Owner().SetLocalScale({0.5f, 0.75f, 1});
         }},
        {"top under another element", [](Chain& c) { c.top.Owner().SetParent(&c.side.Owner(), false); }},
        {"holder under a higher element", [](Chain& c) { c.gap.SetParent(&c.a.Owner(), false); }},
        {"screen size",
         [](Chain& c) {
             c.w.camera->SetScreenSize({1000, 1000});
         }},
        {"canvas reference size",
         [](Chain& c) {
             c.w.canvas.referenceResolution = {1280, 720};
         }},
        {"rectangle added above", [](Chain& c) { c.gap.AddComponent<engine::ui::RectTransform>(); }},
        {"rectangle destroyed above", [](Chain& c) { c.a.Destroy(); }},
        {"fields read from a scene file",
         [](Chain& c) {
             engine::JsonReadContext ctx;
             engine::ComponentRegistry::Find("RectTransform")
                 ->readFields(c.top, engine::Json::parse(R"({"sizeDelta": [700, 500]})"), ctx,
                              [](const std::string&, const std::string&) {});
         }},
    };
    for (const AncestorChange& change : changes) {
        Chain fresh;
        change.make(fresh);
        const Corners expected = fresh.leaf.ScreenCorners();

        Chain c;
        const Corners before = c.leaf.ScreenCorners();
        EXPECT_EQ(c.leaf.ScreenCorners(), before) << change.what << ": asked twice";
        change.make(c);
        const Corners after = c.leaf.ScreenCorners();
        EXPECT_GT(Distance(after, before), 1.0f) << change.what << ": the leaf did not move";
        EXPECT_LT(Distance(after, expected), 1e-3f) << change.what << ": not where a new hierarchy puts it";
    }
}

// Nothing that places the leaf changed: the same corners, after a frame drew it, after a change
// elsewhere, after a field was given the value it had.
TEST(RectTransform, AnUnchangedHierarchyGivesTheSameCorners) {
    Chain c;
    c.leaf.Owner().AddComponent<engine::ui::Image>();
    engine::RenderSystem render(c.w.world);
    const Corners first = c.leaf.ScreenCorners();

    c.w.Frame();
    engine::DrawList list;
    render.BuildFrame(list);
    EXPECT_EQ(c.leaf.ScreenCorners(), first) << "after a frame";

    c.side.Owner().SetLocalScale({2, 2, 1});
    c.side.SetAnchoredPosition({0, 0});
    c.w.Create("Sprite").SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(c.leaf.ScreenCorners(), first) << "after changes elsewhere";

    c.top.SetSizeDelta(c.top.SizeDelta());
    c.top.Owner().SetLocalScale(c.top.Owner().LocalScale());
    EXPECT_EQ(c.leaf.ScreenCorners(), first) << "after the same values again";
}

}  // namespace
