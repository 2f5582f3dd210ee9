/*
 * Checks the CPU rasteriser pixel by pixel: coverage, blending, clipping, texture sampling and the
 * rejection of triangles that have nothing to fill. The low-level cases clear a small target,
 * submit hand-built draw items and read the target directly, so the expected values follow from
 * the coordinates alone. The last two cases go through a whole world, where the camera, the render
 * system and the headless backend turn a sprite component into pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Rgba8;
using engine::SoftwareRenderer;

TEST(SoftwareRendererTest, FillsExactlyThePixelsWhoseCentresLieInTheQuad) {
    SoftwareRenderer r(20, 10);
    r.Clear(Color::Black());
    r.Draw(rendertest::ScreenQuad({2, 3}, {6, 8}, {1, 0, 0, 1}));
    const auto& img = r.Target();
    int red = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // A pixel's centre is at x + 0.5, so the span 2 to 6 holds the centres 2.5 to 5.5,
            // columns 2 to 5. Upper bounds are therefore exclusive, and quads that share an edge
            // do not both fill it. Here that gives 4 columns by 5 rows, 20 pixels.
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            EXPECT_EQ(img.At(x, y), inside ? (Rgba8{255, 0, 0, 255}) : (Rgba8{0, 0, 0, 255}))
                << x << "," << y;
            red += inside;
        }
    EXPECT_EQ(red, 20);
}

TEST(SoftwareRendererTest, TranslucentQuadBlendsOnceAlongItsDiagonal) {
    // The two triangles share the diagonal top-left to bottom-right, which runs through pixel centres
    // here; a pixel drawn twice would come out darker than the rest.
    SoftwareRenderer r(64, 64);
    r.Clear(Color::White());
    DrawItem item;
    // The diagonal from (0.5, 0.5) to (60.5, 30.5) falls one row every two columns and so meets
    // centres such as (2.5, 1.5). The other corners are uneven to keep the two triangles different
    // in shape.
    const glm::vec2 corners[4] = {{0.5f, 0.5f}, {60.5f, 4.0f}, {60.5f, 30.5f}, {3.0f, 40.0f}};
    DrawList::AppendQuad(item.vertices, corners, {0, 0}, {1, 1}, {0, 0, 0, 0.5f});
    r.Draw(item);
    std::set<uint8_t> shades;
    for (const Rgba8& p : r.Target().pixels)
        shades.insert(p.r);
    // Half-transparent black over white gives 255 * 0.5 = 127.5, expected as 127, and 255 is the
    // untouched background. Blending twice would add a third shade near 63.
    EXPECT_EQ(shades, (std::set<uint8_t>{127, 255}));
}

TEST(SoftwareRendererTest, AlphaBlendsOverTheBackgroundAndEitherWindingDraws) {
    SoftwareRenderer r(4, 4);
    r.Clear(Color::FromBytes(0, 0, 200, 255));
    DrawItem item;
    // Counter-clockwise on screen this time.
    const glm::vec2 corners[4] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    DrawList::AppendQuad(item.vertices, corners, {0, 0}, {1, 1}, Color::FromBytes(255, 0, 0, 64));
    r.Draw(item);
    // 255 * 64/255 = 64 red; 200 * (1 - 64/255) = 150 blue.
    EXPECT_EQ(r.Target().At(1, 1), (Rgba8{64, 0, 150, 255}));
}

TEST(SoftwareRendererTest, ClipRectangleLimitsTheItem) {
    SoftwareRenderer r(10, 10);
    r.Clear(Color::Black());
    DrawItem item = rendertest::ScreenQuad({0, 0}, {10, 10}, Color::White());
    item.clipMin = {2, 4};
    // The clip maximum is exclusive like the quad's own edge: columns 2 to 4 and rows 4 to 5
    // remain, 3 * 2 = 6 pixels.
    item.clipMax = {5, 6};
    r.Draw(item);
    int lit = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inClip = x >= 2 && x < 5 && y >= 4 && y < 6;
            EXPECT_EQ(r.Target().At(x, y).r, inClip ? 255 : 0) << x << "," << y;
            lit += inClip;
        }
    EXPECT_EQ(lit, 6);
}

TEST(SoftwareRendererTest, TextureShowsItsTopRowAtTheTopAndIsTintedByTheVertexColour) {
    // 2x2 texture: bottom row red, green; top row blue, white.
    auto tex = std::make_shared<engine::Texture>(2, 2);
    tex->SetPixels({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    SoftwareRenderer r(4, 4);
    // With nearest filtering each texel fills a 2x2 block of the target, so the four corner pixels
    // show the four texels unmixed.
    r.SetFilter(engine::TextureFilter::Nearest);
    r.Clear(Color::Black());
    r.Draw(rendertest::ScreenQuad({0, 0}, {4, 4}, Color::White(), tex));
    EXPECT_EQ(r.Target().At(0, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(r.Target().At(3, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(r.Target().At(0, 3), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(r.Target().At(3, 3), (Rgba8{0, 255, 0, 255}));

    r.Clear(Color::Black());
    r.Draw(rendertest::ScreenQuad({0, 0}, {4, 4}, {1, 0.5f, 1, 1}, tex));
    // The white texel's green is halved, 255 * 0.5 = 127.5, expected as 128, while red and blue
    // keep their full value.
    EXPECT_EQ(r.Target().At(3, 0), (Rgba8{255, 128, 255, 255}));
}

TEST(SoftwareRendererTest, BilinearSamplingBlendsNeighboursAndClampsAtTheEdges) {
    auto tex = std::make_shared<engine::Texture>(2, 1);
    tex->SetPixels({{0, 0, 0, 255}, {255, 255, 255, 255}});
    SoftwareRenderer r(8, 1);
    r.Clear(Color::Black());
    // Each texel spans four pixels, so the texel centres lie at x = 2 and x = 6. Linear blending
    // gives pixel 3, centred at 3.5, a weight of 0.375 (about 96) and pixel 4 a weight of 0.625
    // (about 159).
    r.Draw(rendertest::ScreenQuad({0, 0}, {8, 1}, Color::White(), tex));
    const auto& img = r.Target();
    EXPECT_EQ(img.At(0, 0).r, 0);    // clamped to the left texel
    EXPECT_EQ(img.At(7, 0).r, 255);  // clamped to the right texel
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(img.At(x, 0).r, img.At(x - 1, 0).r);
    EXPECT_GT(img.At(4, 0).r, 100);
    EXPECT_LT(img.At(3, 0).r, 155);
}

TEST(SoftwareRendererTest, DegenerateAndOffScreenTrianglesDrawNothing) {
    SoftwareRenderer r(8, 8);
    r.Clear(Color::Black());
    DrawItem item;
    item.vertices = {{{1, 1}, {0, 0}}, {{5, 5}, {0, 0}}, {{3, 3}, {0, 0}}};  // on one line
    r.Draw(item);
    r.Draw(rendertest::ScreenQuad({-20, -20}, {-1, -1}, Color::White()));
    r.Draw(rendertest::ScreenQuad({9, 9}, {30, 30}, Color::White()));
    DrawItem huge;
    // Converting 1e30 or NaN to an int is undefined in C++, so such a triangle has to be dropped
    // before its extent becomes pixel loops.
    huge.vertices = {{{0, 0}, {0, 0}}, {{1e30f, 0}, {0, 0}}, {{0, NAN}, {0, 0}}};
    r.Draw(huge);
    for (const Rgba8& p : r.Target().pixels)
        EXPECT_EQ(p, (Rgba8{0, 0, 0, 255}));
}

TEST(SoftwareRendererTest, SpriteRendererLandsWhereTheCameraPutsIt) {
    // 1280x720: 66.67 pixels per unit. A 150x150 pixel sprite (1.5 units = 100 screen pixels) at
    // world (3, 1.5) covers screen x 790..890, y 210..310.
    rendertest::RenderWorld w;
    w.backend->Renderer().SetFilter(engine::TextureFilter::Nearest);
    // The centre lands at 640 + 3 * 66.67 = 840 and 360 - 1.5 * 66.67 = 260, minus because screen
    // y grows downwards.
    w.AddSprite("s", rendertest::SolidSprite(150, 150, {0, 255, 0, 255}), {3, 1.5f, 0});
    engine::Image img = w.Frame();
    EXPECT_EQ(img.At(800, 220), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(img.At(880, 300), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(img.At(785, 260), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(img.At(895, 260), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(img.At(840, 205), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(img.At(840, 315), (Rgba8{0, 0, 0, 255}));
}

TEST(SoftwareRendererTest, FlipMirrorsAboutThePivot) {
    // Left half red, right half blue; pivot at the left edge.
    auto tex = std::make_shared<engine::Texture>(2, 1);
    tex->SetPixels({{255, 0, 0, 255}, {0, 0, 255, 255}});
    auto sprite =
        std::make_shared<engine::Sprite>(tex, engine::PixelRect{0, 0, 2, 1}, glm::vec2{0, 0.5f}, 2.0f / 3);
    rendertest::RenderWorld w({400, 300});
    // The size is half the visible height: 300 pixels / (2 * 1.5) units = 100.
    w.camera->SetOrthographicSize(1.5f);  // 100 pixels per unit
    w.backend->Renderer().SetFilter(engine::TextureFilter::Nearest);
    auto& r = w.AddSprite("s", sprite);  // 3 x 1.5 units from x = 0 rightwards
    engine::Image img = w.Frame();
    // The pivot is at screen x 200, so the sprite covers 200 to 500 and changes colour at 350; the
    // screen cuts it off at 400.
    EXPECT_EQ(img.At(250, 150), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.At(400 - 10, 150), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(img.At(150, 150), (Rgba8{0, 0, 0, 255}));
    r.SetFlipX(true);  // now from x = 0 leftwards, red next to the pivot
    img = w.Frame();
    // Mirrored, red covers 50 to 200 and blue lies left of 50.
    EXPECT_EQ(img.At(150, 150), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.At(10, 150), (Rgba8{0, 0, 255, 255}));
    // This pixel was red in the frame before, so black here also shows that the new frame did not
    // keep the old picture.
    EXPECT_EQ(img.At(250, 150), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
