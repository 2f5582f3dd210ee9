/*
 * Tests the value types behind a drawn picture: a Texture's pixels, release and dirty rectangle, a
 * Sprite's bounds around its pivot, a SpriteRenderer's bounds in the world, and a Camera's
 * conversions between world, screen and viewport. Textures count rows from the bottom while images
 * and the screen count from the top, so several tests look at both ends of that flip. The sprite
 * and camera tests run over tables of pivots and window sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderFixture.h"
#include "support/ParamNames.h"

namespace {

using engine::PixelRect;
using engine::Rgba8;
using engine::Texture;

TEST(TextureTest, PixelsRoundTripWithRowZeroAtTheBottom) {
    // The sizes differ and each of the six pixels is unique, so swapped axes or a flipped row
    // cannot go unnoticed.
    Texture t(3, 2, "t");
    std::vector<Rgba8> pixels(6);
    for (int i = 0; i < 6; ++i)
        pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(10 * i), 7, 255};
    t.SetPixels(pixels);
    EXPECT_EQ(t.GetPixels(), pixels);
    // Pixels lie row by row from the bottom, at index y * width + x: here 1 * 3 + 2 = 5, the last
    // one.
    EXPECT_EQ(t.GetPixel(2, 1), pixels[1 * 3 + 2]);
    t.SetPixel(0, 1, {9, 9, 9, 9});
    EXPECT_EQ(t.GetPixels()[3], (Rgba8{9, 9, 9, 9}));

    // As a screen picture the bottom row comes last, and back again unchanged.
    engine::Image image = engine::ImageFromTexture(t);
    // Row 0 of the image is the top, which is the texture's row 1, so this is the pixel just
    // written at (0, 1).
    EXPECT_EQ(image.At(0, 0), (Rgba8{9, 9, 9, 9}));
    EXPECT_EQ(image.At(2, 1), pixels[2]);
    EXPECT_EQ(engine::TextureFromImage(image)->GetPixels(), t.GetPixels());
}

// A 2 x 2 texture takes exactly four pixels, and its coordinates run from 0 to 1 on each axis.
TEST(TextureTest, WrongSizesAndCoordinatesAreRefused) {
    Texture t(2, 2);
    EXPECT_THROW(t.SetPixels(std::vector<Rgba8>(3)), engine::ArgumentException);
    EXPECT_THROW(t.GetPixel(2, 0), engine::IndexOutOfRangeException);
    EXPECT_THROW(t.SetPixel(0, -1, {}), engine::IndexOutOfRangeException);
}

TEST(TextureTest, ReleasedPixelsComeBackFromTheirSourceOrTheWriteIsRefused) {
    Texture kept(2, 2, "painted");
    // This flag turns the release below into a request without effect, for pixels that exist
    // nowhere else.
    kept.SetKeepsPixels(true);
    kept.ReleasePixels();
    EXPECT_TRUE(kept.HasPixels());
    EXPECT_EQ(kept.GetPixels().size(), 4u);

    Texture loaded(2, 2, "loaded");
    int reads = 0;
    loaded.SetPixelSource([&reads] {
        // Counts the calls, so the test can tell that one write leads to one read of the source.
        ++reads;
        return std::vector<Rgba8>(4, Rgba8{9, 8, 7, 255});
    });
    loaded.ReleasePixels();
    EXPECT_FALSE(loaded.HasPixels());
    // While released, the whole list comes back empty instead of throwing or reading the source.
    EXPECT_TRUE(loaded.GetPixels().empty());
    loaded.SetPixel(0, 0, {1, 2, 3, 4});  // a write reads the rest back first
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(loaded.GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(loaded.GetPixel(1, 1), (Rgba8{9, 8, 7, 255}));

    // Neither told to keep its pixels nor given a source, so after the release nothing can bring
    // them back. Single reads and writes then throw, since there is no rest of the picture to work
    // on.
    Texture drawn(2, 2, "drawn");
    drawn.ReleasePixels();
    EXPECT_FALSE(drawn.RestorePixels());
    EXPECT_THROW(drawn.SetPixel(0, 0, {}), engine::InvalidOperationException);
    EXPECT_THROW(drawn.MutablePixels(), engine::InvalidOperationException);
    EXPECT_THROW(drawn.GetPixel(0, 0), engine::InvalidOperationException);
    drawn.SetPixels(std::vector<Rgba8>(4));  // a whole new picture is always taken
    EXPECT_TRUE(drawn.HasPixels());
}

TEST(TextureTest, ApplyMarksTheUnionOfChangedRectanglesClippedToTheTexture) {
    Texture t(100, 50);
    // Starts from no dirty area, so the rectangles below are not joined with one left from
    // construction.
    t.ClearDirty();
    const uint64_t v0 = t.Version();
    t.Apply({10, 5, 10, 10});
    EXPECT_EQ(t.DirtyRect(), (PixelRect{10, 5, 10, 10}));
    t.Apply({40, 30, 5, 5});
    // The union spans x from 10 to 40 + 5 = 45 and y from 5 to 30 + 5 = 35, so its size is 35 x
    // 30, gap between the two included.
    EXPECT_EQ(t.DirtyRect(), (PixelRect{10, 5, 35, 30}));
    EXPECT_EQ(t.Version(), v0 + 2);
    // Outside parts are cut off; a rectangle wholly outside changes nothing.
    t.Apply({90, 45, 50, 50});
    // Clipped to 100 x 50, the new part is {90, 45, 10, 5}; the union then ends at 100 and 50, so
    // it is 90 x 45 from (10, 5).
    EXPECT_EQ(t.DirtyRect(), (PixelRect{10, 5, 90, 45}));
    const uint64_t v3 = t.Version();
    t.Apply({200, 200, 5, 5});
    // A rectangle of zero width counts as no change, like the one outside, so the version stays
    // put.
    t.Apply({0, 0, 0, 10});
    EXPECT_EQ(t.Version(), v3);
    t.ClearDirty();
    t.Apply();
    EXPECT_EQ(t.DirtyRect(), (PixelRect{0, 0, 100, 50}));
}

struct BoundsCase {
    glm::vec2 pivot;
    glm::vec2 min, max;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << "pivot " << c.pivot.x << ", " << c.pivot.y;
}

class SpriteBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SpriteBounds, LieAroundThePivot) {
    const BoundsCase& c = GetParam();
    // 200 x 100 pixels at 100 per unit: 2 x 1 units.
    engine::Sprite s(std::make_shared<Texture>(256, 128), {10, 20, 200, 100}, c.pivot, 100.0f);
    EXPECT_EQ(s.WorldSize(), glm::vec2(2, 1));
    EXPECT_FLOAT_EQ(s.LocalBounds().min.x, c.min.x);
    EXPECT_FLOAT_EQ(s.LocalBounds().min.y, c.min.y);
    EXPECT_FLOAT_EQ(s.LocalBounds().max.x, c.max.x);
    EXPECT_FLOAT_EQ(s.LocalBounds().max.y, c.max.y);
}

// The minimum is minus pivot times size, and the maximum is minimum plus size. For pivot (0.25,
// 0.75) and size 2 x 1 that is (-0.5, -0.75) and (1.5, 0.25).
INSTANTIATE_TEST_SUITE_P(Pivots, SpriteBounds,
                         ::testing::Values(BoundsCase{{0.5f, 0.5f}, {-1, -0.5f}, {1, 0.5f}},
                                           BoundsCase{{0, 0}, {0, 0}, {2, 1}},
                                           BoundsCase{{1, 1}, {-2, -1}, {0, 0}},
                                           BoundsCase{{0.5f, 0}, {-1, 0}, {1, 1}},
                                           BoundsCase{{0.25f, 0.75f}, {-0.5f, -0.75f}, {1.5f, 0.25f}}),
                         testsupport::PrintedName());

TEST(SpriteRendererBounds, FollowTheObjectsPositionScaleAndRotation) {
    rendertest::RenderWorld w;
    auto sprite = std::make_shared<engine::Sprite>(std::make_shared<Texture>(200, 100),
                                                   PixelRect{0, 0, 200, 100}, glm::vec2{0, 0}, 100.0f);
    auto& r = w.AddSprite("s", sprite, {3, 1, 0});
    // The pivot is the lower left corner, so 2 x 1 units scaled by (2, 3) reach from (3, 1) to (3
    // + 4, 1 + 3) = (7, 4).
    r.Owner().SetLocalScale({2, 3, 1});
    engine::Bounds2D b = r.WorldBounds();
    EXPECT_NEAR(b.min.x, 3, 1e-5);
    EXPECT_NEAR(b.min.y, 1, 1e-5);
    EXPECT_NEAR(b.max.x, 7, 1e-5);
    EXPECT_NEAR(b.max.y, 4, 1e-5);
    // The scaled box 0..4 by 0..3 turns about the pivot into -3..0 by 0..4; adding the position
    // (3, 1) gives 0..3 by 1..5.
    r.Owner().SetLocalEulerAngles({0, 0, 90});  // (x, y) -> (-y, x)
    b = r.WorldBounds();
    EXPECT_NEAR(b.min.x, 0, 1e-5);
    EXPECT_NEAR(b.max.x, 3, 1e-5);
    EXPECT_NEAR(b.min.y, 1, 1e-5);
    EXPECT_NEAR(b.max.y, 5, 1e-5);
    r.SetSprite(nullptr);
    EXPECT_EQ(r.WorldBounds().Size(), glm::vec2(0, 0));
}

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class CameraAtSize : public ::testing::TestWithParam<WindowSize> {};

TEST_P(CameraAtSize, WorldAndScreenRoundTrip) {
    engine::Camera cam;
    const glm::vec2 screen(GetParam().width, GetParam().height);
    cam.SetScreenSize(screen);
    // The view is 10.8 units tall whatever the window; the centre of the screen is the camera's position.
    EXPECT_NEAR(cam.UnitsPerPixel() * screen.y, 10.8f, 1e-4);
    glm::vec2 centre = cam.WorldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, screen.x / 2, 1e-3);
    EXPECT_NEAR(centre.y, screen.y / 2, 1e-3);
    glm::vec3 topLeft = cam.ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.y, 5.4f, 1e-4);
    // Half the view's height is 5.4 units and its width follows the window's shape: at 1280 x 720
    // the left edge is -5.4 * 1280 / 720 = -9.6.
    EXPECT_NEAR(topLeft.x, -5.4f * screen.x / screen.y, 1e-3);

    // Off the origin, so a conversion that forgets the camera's position in one direction fails.
    cam.SetPosition({2.5f, -1});
    for (glm::vec3 p : {glm::vec3{0, 0, 0}, glm::vec3{3.3f, -4.1f, 7}, glm::vec3{-9.6f, 5.4f, 0}}) {
        // A screen point holds no depth, so the caller passes the wanted z along, and it has to
        // come back exactly.
        glm::vec3 back = cam.ScreenToWorld(cam.WorldToScreen(p), p.z);
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
        EXPECT_EQ(back.z, p.z);
        glm::vec3 viaViewport = cam.ViewportToWorld(cam.WorldToViewport(p));
        EXPECT_NEAR(viaViewport.x, p.x, 1e-4);
        EXPECT_NEAR(viaViewport.y, p.y, 1e-4);
    }
    // Screen y goes down, world y up.
    EXPECT_GT(cam.WorldToScreen({0, 0, 0}).y, cam.WorldToScreen({0, 1, 0}).y);
}

// Wide, squarer and upright windows: the height in units is fixed, so the width is what varies
// between them.
INSTANTIATE_TEST_SUITE_P(WindowSizes, CameraAtSize,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080},
                                           WindowSize{800, 600}, WindowSize{2400, 1080},
                                           WindowSize{333, 977}),
                         testsupport::PrintedName());

}  // namespace
