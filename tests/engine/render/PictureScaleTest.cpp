// Pictures drawn at the scale the screen needs: the scale chosen for a screen, and pictures loaded as
// assets at a scale below 1, which keep their size in the world.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/objects/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureScale.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "support/ParamNames.h"
#include "support/TempFolder.h"

namespace {

struct ScreenCase {
    float pictureHeight;
    float scale;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.pictureHeight << " px";
}

class ScaleForScreen : public ::testing::TestWithParam<ScreenCase> {};

// The art's view: 10.8 world units tall at 100 art pixels a unit (1080 art pixels).
TEST_P(ScaleForScreen, IsTheScreenPixelsPerArtPixelRoundedUpToATwelfth) {
    EXPECT_FLOAT_EQ(engine::PictureScaleFor(GetParam().pictureHeight, 10.8f), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Heights, ScaleForScreen,
                         ::testing::Values(ScreenCase{720, 8 / 12.0f},  // a 1280x720 window: a step exactly
                                           ScreenCase{721, 9 / 12.0f},  // a pixel more: the next step up
                                           ScreenCase{810, 9 / 12.0f},  // a phone held up, 4:3 at its width
                                           ScreenCase{540, 0.5f},       // half the art
                                           ScreenCase{1080, 1.0f},      // the art's own size
                                           ScreenCase{1440, 1.0f},      // larger screens never draw larger
                                           ScreenCase{2160, 1.0f},      //
                                           ScreenCase{90, 1 / 12.0f},   // a tiny window: the smallest step
                                           ScreenCase{10, 1 / 12.0f},   //
                                           ScreenCase{0, 1.0f}));       // no picture yet

TEST(PictureScale, FollowsTheViewAndTheArtsPixelsPerUnit) {
    EXPECT_FLOAT_EQ(engine::PictureScaleFor(720, 12.8f), 0.5f + 1 / 12.0f);  // 720 of 1280: 0.5625 rounds up
    EXPECT_FLOAT_EQ(engine::PictureScaleFor(540, 10.8f, 50.0f), 1.0f);       // art of 50 px a unit
    EXPECT_FLOAT_EQ(engine::PictureScaleFor(720, 0.0f), 1.0f);               // no view
}

TEST(PictureScale, RefusesScalesOutsideZeroToOne) {
    for (float scale : {0.0f, -0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(engine::SetPictureScale(scale), engine::ArgumentOutOfRangeException) << scale;
    EXPECT_EQ(engine::PictureScale(), 1.0f);
}

// The process-wide scale for one test, 1 again after it.
struct ScaleFor {
    explicit ScaleFor(float scale) { engine::SetPictureScale(scale); }
    ~ScaleFor() { engine::SetPictureScale(1.0f); }
};

const char* kDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<rect width="20" height="20" fill="#ff0000"/><rect x="20" width="20" height="10" fill="#0000ff"/></svg>)";

struct ScaledAssets : ::testing::Test {
    testsupport::TempFolder content;
    engine::World world;
    std::unique_ptr<engine::Assets> assets;

    void SetUp() override {
        content.Write("sprites/drawing.svg", kDrawing);
        // The same drawing sized by its view box alone: its size cannot be scaled.
        content.Write("sprites/boxed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)"
                                           R"(<rect width="40" height="20" fill="#00ff00"/></svg>)");
        content.Write("sprites/sheet.svg", kDrawing);
        content.Write("sprites/sheet.svg.sprite.json",
                      R"({"sprites": {"left": {"x": 0, "y": 0, "width": 20, "height": 20}}})");
        engine::Image png(40, 20);
        engine::SavePng(png, (content.Path() / "sprites/picture.png").string());
        assets = std::make_unique<engine::Assets>(world, content.Path());
    }
    void TearDown() override { assets.reset(); }
};

struct LoadCase {
    const char* sprite;
    int width, height;  // of the texture
    float artScale;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.sprite;
}

class ScaledAsset : public ScaledAssets, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ScaledAsset, KeepsItsWorldSizeWithTheTextureAtTheScaleItCouldBeDrawnAt) {
    const ScaleFor half(0.5f);
    const LoadCase& c = GetParam();
    auto sprite = assets->Load<engine::Sprite>(c.sprite);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), c.width);
    EXPECT_EQ(sprite->GetTexture()->Height(), c.height);
    EXPECT_FLOAT_EQ(sprite->GetTexture()->ArtScale(), c.artScale);
    const bool cut = std::string(c.sprite).find('#') != std::string::npos;
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, cut ? 0.2f : 0.4f);
    EXPECT_FLOAT_EQ(sprite->WorldSize().y, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Files, ScaledAsset,
                         ::testing::Values(LoadCase{"sprites/drawing.svg", 20, 10, 0.5f},
                                           // Drawn at its own size: its size is only a view box.
                                           LoadCase{"sprites/boxed.svg", 40, 20, 1.0f},
                                           // A sheet's rectangles count the picture's own pixels.
                                           LoadCase{"sprites/sheet.svg#left", 40, 20, 1.0f},
                                           // Only drawings can be drawn at another size.
                                           LoadCase{"sprites/picture.png", 40, 20, 1.0f}),
                         testsupport::PrintedName());

TEST_F(ScaledAssets, AHalfSizePictureShowsTheSameDrawing) {
    const ScaleFor half(0.5f);
    auto texture = assets->Load<engine::Sprite>("sprites/drawing.svg")->GetTexture();
    // Red on the left; blue only in the top half on the right (rows count from the bottom).
    EXPECT_EQ(texture->GetPixel(4, 2), (engine::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(15, 8), (engine::Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel(15, 2).a, 0);
}

TEST_F(ScaledAssets, PicturesLoadedBeforeTheScaleChangedKeepTheirs) {
    auto before = assets->Load<engine::Sprite>("sprites/drawing.svg");
    const ScaleFor half(0.5f);
    EXPECT_EQ(assets->Load<engine::Sprite>("sprites/drawing.svg"), before);
    EXPECT_EQ(before->GetTexture()->Width(), 40);
}

}  // namespace
