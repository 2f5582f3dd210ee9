#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/RenderSystem.h"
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
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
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
    inner.anchorMin = {0, 0};
    inner.anchorMax = {1, 1};
    ExpectNear(inner.Size(), {300, 160}, "stretched minus the margins");
    inner.SetSize({100, 100});
    ExpectNear(inner.Size(), {100, 100}, "size set through sizeDelta");
    ExpectNear(inner.sizeDelta, {-300, -100}, "sizeDelta after SetSize");

    auto& bar = w.Element("Bar", {0, 0}, {0, 20}, &panel.Owner());
    bar.anchorMin = {0, 1};  // along the top edge
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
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
    rect.anchorMin = rect.anchorMax = {1, 0.5f};
    rect.pivot = {1, 0.5f};
    ExpectNear(rect.ScreenCorners()[1], {1280, 360 - 100.0f / 3.0f}, "720p");
    w.camera->SetScreenSize({1920, 1080});
    ExpectNear(rect.ScreenCorners()[1], {1920, 490}, "1080p");
}

// Placements are remembered between questions; every change above an element must still move it.
TEST(RectTransform, ALeafFollowsEachChangeOfItsAncestorsAndOfTheHierarchy) {
    UiWorld w;
    auto& outer = w.Element("Outer", {0, 0}, {400, 400});
    auto& middle = w.Element("Middle", {0, 0}, {200, 200}, &outer.Owner());
    middle.anchorMin = {0, 0};
    middle.anchorMax = {1, 1};
    middle.sizeDelta = {-100, -100};  // 300x300 inside the outer 400x400
    auto& leaf = w.Element("Leaf", {0, 0}, {10, 10}, &middle.Owner());
    leaf.anchorMin = leaf.anchorMax = {1, 1};  // the middle's top-right corner
    ExpectNear(leaf.ScreenPosition(), w.Screen({150, 150}), "at first");

    outer.anchoredPosition = {100, 0};
    ExpectNear(leaf.ScreenPosition(), w.Screen({250, 150}), "the outer element moved");
    outer.sizeDelta = {600, 400};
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
        leaf->anchorMin = {0, 0};
        leaf->anchorMax = {1, 1};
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

}  // namespace
