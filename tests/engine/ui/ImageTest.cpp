/*
 * Checks the shape of a partly filled image and what the image hands to the draw list.
 * FillTriangles works in a unit square with y pointing up and gives three points per triangle;
 * Area and Covers measure that list independently of how it was cut up. The later tests put an
 * image in a small world and look at the fill limits, the submitted vertices in pixels with their
 * texture coordinates, and the cases where nothing may be drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using engine::ui::FillMethod;
using engine::ui::FillTriangles;

// Sums half the absolute cross product of two edges, so the winding does not matter. Overlapping
// triangles count twice, which makes an overlap show up as too much area. The points (0,0),
// (0.3,0), (0.3,1) give 0.3 * 1 * 0.5 = 0.15. An empty list gives 0.
float Area(const std::vector<glm::vec2>& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        glm::vec2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

// A point is outside a triangle when it lies left of one edge and right of another. Mixed signs
// mean just that, for either winding; a zero means the point is on an edge's line and does not
// rule it out.
bool Covers(const std::vector<glm::vec2>& t, glm::vec2 p) {
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps the condition right for an
    // empty list.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// The expected area equals the amount because the whole square has area 1. The two points lie on
// either side of the fill's edge, so they catch a fill of the right size in the wrong place.
struct FillCase {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    glm::vec2 inside;
    glm::vec2 outside;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.what;
}

class FillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, CoversTheFilledPartOnly) {
    const FillCase& c = GetParam();
    auto t = FillTriangles(c.method, c.origin, c.clockwise, c.amount);
    // Checked first because both helpers skip an incomplete triangle at the end without a word.
    ASSERT_EQ(t.size() % 3, 0u);
    EXPECT_NEAR(Area(t), c.area, 1e-4f) << c.what;
    EXPECT_TRUE(Covers(t, c.inside)) << c.what;
    EXPECT_FALSE(Covers(t, c.outside)) << c.what;
}

// Radial amounts here are multiples of 1/8, where the share of the angle and the share of the
// square's area agree. At 1/16 they would not: a sweep of 22.5 degrees covers about 0.052, not
// 0.0625. The full circle takes its outside point beyond the square, as no point within is left
// uncovered.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FillGeometry,
    ::testing::Values(
        FillCase{"horizontal from the left",
                 FillMethod::Horizontal,
                 0,
                 true,
                 0.3f,
                 0.3f,
                 {0.25f, 0.5f},
                 {0.35f, 0.5f}},
        FillCase{"horizontal from the right",
                 FillMethod::Horizontal,
                 1,
                 true,
                 0.3f,
                 0.3f,
                 {0.75f, 0.5f},
                 {0.65f, 0.5f}},
        FillCase{"vertical from the bottom",
                 FillMethod::Vertical,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {0.5f, 0.2f},
                 {0.5f, 0.3f}},
        FillCase{
            "vertical from the top", FillMethod::Vertical, 1, true, 0.75f, 0.75f, {0.5f, 0.3f}, {0.5f, 0.2f}},
        FillCase{"radial eighth from the bottom, clockwise",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.125f,
                 0.125f,
                 {0.4f, 0.1f},
                 {0.1f, 0.4f}},
        FillCase{"radial quarter from the bottom, clockwise",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {0.25f, 0.25f},
                 {0.75f, 0.25f}},
        FillCase{"radial quarter from the bottom, counter-clockwise",
                 FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 0.25f,
                 {0.75f, 0.25f},
                 {0.25f, 0.25f}},
        FillCase{"radial half", FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.5f}},
        FillCase{"radial three quarters",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.75f,
                 0.75f,
                 {0.8f, 0.8f},
                 {0.8f, 0.2f}},
        FillCase{"radial quarter from the top",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.25f,
                 0.25f,
                 {0.75f, 0.75f},
                 {0.25f, 0.75f}},
        FillCase{"radial from the right, counter-clockwise",
                 FillMethod::Radial360,
                 1,
                 false,
                 0.25f,
                 0.25f,
                 {0.75f, 0.75f},
                 {0.75f, 0.25f}},
        FillCase{"radial full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0.55f, 0.05f}, {1.1f, 0.5f}}));

TEST(Image, FillAmountIsKeptWithinZeroAndOne) {
    testing_support::UiWorld w;
    auto& image = w.Element("Fill", {0, 0}, {100, 100}).Owner().AddComponent<engine::ui::Image>();
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    image.type = engine::ui::ImageType::Filled;
    // The amount is still 0 from the clamped -0.2.
    EXPECT_TRUE(image.VisibleTriangles().empty());
    image.type = engine::ui::ImageType::Simple;  // a simple image ignores the fill
    // The triangles are in fractions of the rectangle, so the area is 1 although the element
    // measures 100x100 units.
    EXPECT_NEAR(Area(image.VisibleTriangles()), 1.0f, 1e-6f);
}

TEST(Image, SubmitsItsRectangleWithTheSpritesTextureArea) {
    testing_support::UiWorld w;
    w.canvas.sortingOrder = 4;
    auto& rect = w.Element("Icon", {0, 0}, {300, 150});
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    auto texture = std::make_shared<engine::Texture>(200, 100);
    // The pixel rectangle counts y up from the bottom while v counts down from the top, so rows 0
    // to 50 of 100 become v 0.5 to 1.
    image.sprite = std::make_shared<engine::Sprite>(texture, engine::PixelRect{50, 0, 100, 50});
    image.color = {1, 0, 0, 1};
    image.type = engine::ui::ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.5f;

    engine::DrawList list;
    engine::RenderContext ctx;
    // A distinct number, like the sorting order 4 above, so that finding it in the key shows it
    // was carried over from here.
    ctx.hierarchyIndex = 9;
    image.Submit(list, ctx);
    ASSERT_EQ(list.Items().size(), 1u);
    const auto& item = list.Items()[0];
    EXPECT_EQ(item.texture, texture);
    EXPECT_EQ(item.key.layer, static_cast<int>(engine::SortingLayer::UI));
    EXPECT_EQ(item.key.order, 4);
    EXPECT_EQ(item.key.hierarchy, 9u);
    EXPECT_FALSE(item.HasClip());
    // The bounds start inside out, so the first vertex replaces them; with no vertices the checks
    // below would fail.
    glm::vec2 pMin(1e9f), pMax(-1e9f), uvMin(1e9f), uvMax(-1e9f);
    for (const auto& v : item.vertices) {
        pMin = glm::min(pMin, v.position);
        pMax = glm::max(pMax, v.position);
        uvMin = glm::min(uvMin, v.uv);
        uvMax = glm::max(uvMax, v.uv);
        EXPECT_EQ(v.color, (engine::Color{1, 0, 0, 1}));
    }
    // 300x150 units at 2/3 px each, centred on the screen; only the left half is filled.
    EXPECT_NEAR(pMin.x, 540, 1e-3f);
    EXPECT_NEAR(pMax.x, 640, 1e-3f);
    EXPECT_NEAR(pMin.y, 310, 1e-3f);
    EXPECT_NEAR(pMax.y, 410, 1e-3f);
    // The sprite is the middle of the bottom half of the texture: u 0.25..0.75, v (from the top) 0.5..1;
    // half filled from the left, u stops at 0.5.
    EXPECT_NEAR(uvMin.x, 0.25f, 1e-6f);
    EXPECT_NEAR(uvMax.x, 0.5f, 1e-6f);
    EXPECT_NEAR(uvMin.y, 0.5f, 1e-6f);
    EXPECT_NEAR(uvMax.y, 1.0f, 1e-6f);
}

// The list is shared by both submits, so the one check at the end covers an object without a
// rectangle and then the same object with a rectangle but no canvas above it.
TEST(Image, WithoutACanvasOrRectDrawsNothing) {
    testing_support::PointerWorld w;
    auto& loose = w.Create("Loose");
    auto& image = loose.AddComponent<engine::ui::Image>();
    engine::DrawList list;
    image.Submit(list, {});
    loose.AddComponent<engine::ui::RectTransform>();
    image.Submit(list, {});
    EXPECT_TRUE(list.Items().empty());
}

}  // namespace
