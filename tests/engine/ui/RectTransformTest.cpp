#include <gtest/gtest.h>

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

}  // namespace
