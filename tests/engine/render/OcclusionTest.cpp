// What an opaque item hides is left out of a frame: never a pixel that would still show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Occlusion.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::PixelRect;
using engine::Rgba8;
using engine::ScreenRect;

constexpr Rgba8 kOpaque{200, 120, 40, 255};
constexpr Rgba8 kClear{0, 0, 0, 0};

std::vector<Rgba8> Picture(int w, int h, Rgba8 fill = kOpaque) {
    return std::vector<Rgba8>(static_cast<size_t>(w) * h, fill);
}

void Set(std::vector<Rgba8>& pixels, int w, int x, int y, Rgba8 c) {
    pixels[static_cast<size_t>(y) * w + x] = c;
}

int64_t Area(const PixelRect& r) {
    return static_cast<int64_t>(r.width) * r.height;
}

TEST(OpaqueCore, FindsALargeFullyOpaqueRectangleAroundTheMiddle) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<Rgba8> pixels;
        int64_t atLeast;  // area the answer must reach; 0: must be empty
    };
    auto card = Picture(40, 30);  // a card with rounded (transparent) corners
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x < 4 || x >= 36) && (y < 4 || y >= 26)) Set(card, 40, x, y, kClear);
    auto hole = Picture(40, 30);  // one see-through texel away from the middle
    Set(hole, 40, 5, 5, {9, 9, 9, 128});
    auto ring = Picture(40, 30);
    Set(ring, 40, 20, 15, kClear);
    auto wide = Picture(41, 9);  // a seam across the top rows (two shapes that only touch)
    for (int x = 0; x < 41; ++x)
        Set(wide, 41, x, 7, {9, 9, 9, 200});
    const Case cases[] = {
        {"all opaque", 40, 30, Picture(40, 30), 40 * 30},
        {"one texel", 1, 1, Picture(1, 1), 1},
        {"rounded corners", 40, 30, card, 32 * 30},
        {"a hole off the middle", 40, 30, hole, 40 * 24},
        {"a seam", 41, 9, wide, 41 * 7},
        {"nearly opaque is not opaque", 40, 30, Picture(40, 30, {200, 120, 40, 254}), 0},
        {"see-through middle", 40, 30, ring, 0},
        {"no pixels", 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelRect r = engine::OpaqueCore(c.pixels, c.w, c.h);
        if (c.atLeast == 0) {
            EXPECT_TRUE(r.Empty());
            continue;
        }
        ASSERT_FALSE(r.Empty());
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, c.w);
        EXPECT_LE(r.y + r.height, c.h);
        EXPECT_TRUE(engine::AllOpaque(c.pixels, c.w, r));
        EXPECT_GE(Area(r), c.atLeast);
    }
}

TEST(OpaqueCore, AllOpaqueSeesASingleTexelAnywhere) {
    auto pixels = Picture(37, 5);
    EXPECT_TRUE(engine::AllOpaque(pixels, 37, {0, 0, 37, 5}));
    for (int x : {0, 7, 8, 15, 36}) {  // in and across the blocks the scan reads at once
        auto one = pixels;
        Set(one, 37, x, 3, {1, 2, 3, 254});
        EXPECT_FALSE(engine::AllOpaque(one, 37, {0, 0, 37, 5})) << x;
        EXPECT_TRUE(engine::AllOpaque(one, 37, {0, 0, 37, 3})) << x;
    }
}

using rendertest::ScreenQuad;

// A white quad: opaque and untextured.
DrawItem Quad(glm::vec2 min, glm::vec2 max) {
    return ScreenQuad(min, max, Color::White());
}

TEST(OpaquePixels, OnlyWholePixelsAnOpaqueQuadSurelyPaints) {
    auto tex = std::make_shared<engine::Texture>(100, 100, "t");
    DrawItem rotated = Quad({10, 10}, {90, 90});
    rotated.vertices[1].position.y += 3;  // no longer along the axes
    DrawItem halfOnly = Quad({10, 10}, {90, 90});
    halfOnly.vertices[3] = halfOnly.vertices[0];  // the second triangle repeats the first half
    halfOnly.vertices[4] = halfOnly.vertices[1];
    halfOnly.vertices[5] = halfOnly.vertices[2];
    DrawItem oneTintedCorner = Quad({10, 10}, {90, 90});
    oneTintedCorner.vertices[5].color.a = 0.99f;
    struct Case {
        const char* what;
        DrawItem item;
        PixelRect opaqueTexels;
        ScreenRect expected;  // exactly
    };
    const Case cases[] = {
        {"solid, between pixels", Quad({10.5f, 20.25f}, {100.5f, 80.75f}), {}, {11, 21, 100, 80}},
        {"translucent colour", ScreenQuad({10, 10}, {90, 90}, {1, 1, 1, 0.99f}), {}, {}},
        {"one corner translucent", oneTintedCorner, {}, {}},
        {"not along the axes", rotated, {}, {}},
        {"half the quad", halfOnly, {}, {}},
        // A texel of margin on every side for what linear filtering reads next to a pixel.
        {"textured, 1:1",
         ScreenQuad({0, 0}, {100, 100}, Color::White(), tex),
         {10, 10, 80, 80},
         {11, 11, 89, 89}},
        // Rows count from the bottom of the picture, which shows at the bottom of the quad.
        {"bottom rows",
         ScreenQuad({0, 0}, {100, 100}, Color::White(), tex),
         {0, 0, 100, 50},
         {1, 51, 99, 99}},
        {"mirrored",
         ScreenQuad({0, 0}, {100, 100}, Color::White(), tex, {1, 0}, {0, 1}),
         {0, 0, 50, 100},
         {51, 1, 99, 99}},
        {"twice the size",
         ScreenQuad({0, 0}, {200, 200}, Color::White(), tex),
         {10, 10, 80, 80},
         {22, 22, 178, 178}},
        {"textured, nothing opaque", ScreenQuad({0, 0}, {100, 100}, Color::White(), tex), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect r = engine::OpaquePixels(c.item, {100, 100}, c.opaqueTexels);
        if (c.expected.Empty()) {
            EXPECT_TRUE(r.Empty());
            continue;
        }
        // Never a pixel outside the exact answer; a pixel less at an edge where rounding lands on it.
        EXPECT_TRUE(r.x0 >= c.expected.x0 && r.y0 >= c.expected.y0 && r.x1 <= c.expected.x1 &&
                    r.y1 <= c.expected.y1)
            << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
        EXPECT_TRUE(r.x0 <= c.expected.x0 + 1 && r.y0 <= c.expected.y0 + 1 && r.x1 >= c.expected.x1 - 1 &&
                    r.y1 >= c.expected.y1 - 1)
            << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
    }
}

TEST(ItemTouchedPixels, HoldsTheTrianglesWithinTheClipAndScreen) {
    DrawItem item = Quad({10.5f, -20}, {50.2f, 30.7f});
    EXPECT_EQ(engine::ItemTouchedPixels(item, {320, 180}), (ScreenRect{10, 0, 51, 31}));
    item.clipMin = {30, 0};
    item.clipMax = {40, 180};
    EXPECT_EQ(engine::ItemTouchedPixels(item, {320, 180}), (ScreenRect{30, 0, 40, 31}));
    EXPECT_TRUE(engine::ItemTouchedPixels(Quad({400, 10}, {500, 20}), {320, 180}).Empty());
    // A vertex that is not a number, anywhere in the list, says nothing of where the rest reach.
    for (size_t at : {0u, 4u}) {
        DrawItem broken = Quad({10, 10}, {20, 20});
        broken.vertices[at].position.x = std::nanf("");
        EXPECT_EQ(engine::ItemTouchedPixels(broken, {320, 180}), (ScreenRect{0, 0, 320, 180})) << at;
        EXPECT_TRUE(engine::OpaquePixels(broken, {0, 0}, {}).Empty()) << at;
    }
}

// Checks pixel by pixel, on a small screen, that every pixel of an item is either in one of its
// parts or painted opaque by a later item, and that no part reaches outside the item's bounds.
void ExpectNothingVisibleLeftOut(std::span<const engine::VisibleParts::Item> items,
                                 const engine::VisibleParts& parts, glm::ivec2 screen) {
    auto inside = [](const ScreenRect& r, int x, int y) {
        return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
    };
    for (size_t n = 0; n < items.size(); ++n)
        for (int y = 0; y < screen.y; ++y)
            for (int x = 0; x < screen.x; ++x) {
                bool drawn = false;
                for (const ScreenRect& p : parts.Parts(n)) {
                    if (!inside(p, x, y)) continue;
                    drawn = true;
                    ASSERT_TRUE(inside(items[n].bounds, x, y)) << n;
                }
                if (!inside(items[n].bounds, x, y) || drawn) continue;
                bool covered = false;
                for (size_t m = n + 1; m < items.size(); ++m)
                    covered = covered || inside(items[m].opaque, x, y);
                ASSERT_TRUE(covered) << "item " << n << " left out at " << x << "," << y;
            }
}

TEST(VisibleParts, LeavesOutOnlyWhatLaterOpaqueItemsPaintOver) {
    using Item = engine::VisibleParts::Item;
    const std::vector<Item> items = {
        {{0, 0, 160, 90}, {0, 0, 160, 90}},      // a full-screen opaque background
        {{20, 20, 60, 60}, {}},                  // under the panel: hidden
        {{100, 10, 150, 40}, {}},                // half under it
        {{0, 0, 160, 90}, {}},                   // a translucent veil over everything
        {{10, 10, 130, 80}, {12, 12, 128, 78}},  // an opaque panel with soft edges
        {{30, 30, 100, 70}, {30, 30, 100, 70}},  // an opaque picture on the panel
        {{40, 40, 50, 50}, {}},                  // an icon on top of that: above it, so shown
    };
    engine::VisibleParts parts;
    parts.Compute(items);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingVisibleLeftOut(items, parts, {160, 90}));
    EXPECT_TRUE(parts.Parts(1).empty());
    EXPECT_FALSE(parts.Parts(2).empty());
    EXPECT_EQ(parts.Parts(6).size(), 1u);
    EXPECT_EQ(parts.Parts(6)[0], (ScreenRect{40, 40, 50, 50}));
    // The background shows only around the panel, in pieces that skip its middle.
    int64_t drawn = 0;
    for (const ScreenRect& p : parts.Parts(0))
        drawn += static_cast<int64_t>(p.x1 - p.x0) * (p.y1 - p.y0);
    EXPECT_EQ(drawn, 160 * 90 - 116 * 66);
    // Under everything, the clear colour is needed nowhere: the background covers the screen.
    EXPECT_TRUE(parts.Uncovered({0, 0, 160, 90}).empty());
}

TEST(VisibleParts, ManySmallCoversStillLeaveNothingVisibleOut) {
    using Item = engine::VisibleParts::Item;
    std::vector<Item> items = {{{0, 0, 200, 120}, {}}};
    // A grid of opaque tiles over the background: more than it can be cut around.
    for (int i = 0; i < 24; ++i) {
        const int x = 5 + (i % 6) * 32, y = 5 + (i / 6) * 28;
        items.push_back({{x, y, x + 70, y + 70}, {x + 1, y + 1, x + 69, y + 69}});
    }
    items.push_back({{0, 0, 200, 120}, {}});
    engine::VisibleParts parts;
    parts.Compute(items);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingVisibleLeftOut(items, parts, {200, 120}));
    EXPECT_EQ(parts.Parts(items.size() - 1).size(), 1u);
}

}  // namespace
