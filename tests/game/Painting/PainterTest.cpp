/*
 * Paints small sprites pixel by pixel and checks what is revealed, counted, uploaded and sounded,
 * first for one painter and then for several joined. Init gives the renderer a hidden copy of its
 * sprite; Paint, or an enabled brush followed in each frame, brings the alpha back, and reaching
 * the threshold shows the rest and raises Completed once. Init must come before painting. Tests
 * that count a first sound let time settle beforehand, since the sound limiter would otherwise
 * swallow it. A joined painter works from the mean of its parts, so those are initialised before
 * it is enabled.
 */
#include <gtest/gtest.h>

#include "PaintFixture.h"

namespace painttest {
namespace {

using game::Painting::MultiPainter;
using game::Painting::Painter;

TEST(Painter, InitHidesTheSpriteAndCountsOnlyVisiblePixels) {
    PaintWorld w;
    // Columns 6 to 9 over 4 rows are visible, which gives the 16 target pixels; the other 24 must
    // not count.
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(10, 4, [](int x, int) { return x >= 6; }), 1);
    auto& renderer = *painter._spriteToReveal;
    auto source = renderer.GetSprite();
    painter.Init();

    EXPECT_EQ(painter.TargetPixelsToPaint(), 16);
    EXPECT_EQ(ShownPixels(painter), 0);
    // The painter works on a sprite of its own, so other users of the source keep seeing the full
    // picture.
    ASSERT_NE(renderer.GetSprite(), source);
    EXPECT_EQ(renderer.GetSprite()->GetTexture(), painter.PaintedTexture());
    EXPECT_EQ(renderer.GetSprite()->Rect(), source->Rect());
    // The colours are kept under the zero alpha, so revealing needs only the alpha back.
    EXPECT_EQ(painter.PaintedTexture()->GetPixel(7, 1), (engine::Rgba8{200, 40, 30, 0}));
    EXPECT_EQ(source->GetTexture()->GetPixel(7, 1).a, 255);
    // Both are read again after they were uploaded.
    EXPECT_TRUE(painter.PaintedTexture()->KeepsPixels());
    EXPECT_TRUE(source->GetTexture()->KeepsPixels());
}

TEST(Painter, InitReadsBackASourceThatLetItsPixelsGoAfterItsUpload) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(10, 4, [](int x, int) { return x >= 6; }), 1);
    // Held here: the painter swaps the renderer's sprite, which lets go of the source's picture.
    const auto source = painter._spriteToReveal->GetSprite()->GetTexture();
    // The lambda takes its copy of the pixels before they are released. It stands for the
    // read-back that Init has to ask for; without it the visible pixels could not be counted.
    source->SetPixelSource([pixels = source->GetPixels()] { return pixels; });
    source->ReleasePixels();  // as a window's backend does once the picture is on the card

    painter.Init();

    EXPECT_EQ(painter.TargetPixelsToPaint(), 16);
    EXPECT_TRUE(source->HasPixels());
    EXPECT_TRUE(source->KeepsPixels());
}

TEST(Painter, InitFailsWithoutASpriteToReveal) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", nullptr, 1);
    // A renderer without a sprite is reported at Init and not later by a failing stroke.
    EXPECT_THROW(painter.Init(), engine::InvalidOperationException);
}

// A brush of radius 2 (rows of half-width 0, 1, 2, 1, 0) on an 8x8 texture.
struct DiscCase {
    const char* name;
    // The centre of the brush in texture pixels; it may lie outside the texture.
    int px, py;
    std::vector<glm::ivec2> revealed;
};

// GoogleTest prints parameters through this operator and finds it by the type's namespace.
std::ostream& operator<<(std::ostream& os, const DiscCase& c) {
    return os << c.name;
}

class PainterDisc : public ::testing::TestWithParam<DiscCase> {};

TEST_P(PainterDisc, RevealsOnlyTheDiscInsideTheTexture) {
    const DiscCase& c = GetParam();
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(8, 8), 2);
    painter.Init();
    // Needed for the sound count at the end: right after the start the limiter would still hold
    // back the first sound.
    w.SettleTime();

    painter.Paint(c.px, c.py);

    const auto& texture = *painter.PaintedTexture();
    int shown = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The whole texture is compared, so a pixel revealed by mistake fails just as a
            // missing one does.
            bool expected =
                std::find(c.revealed.begin(), c.revealed.end(), glm::ivec2(x, y)) != c.revealed.end();
            EXPECT_EQ(texture.GetPixel(x, y).a > 0, expected) << "pixel " << x << "," << y;
            shown += expected;
        }
    EXPECT_EQ(painter.PaintedPixels(), shown);
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), shown / 64.0f * 100.0f);
    // One stroke gives one sound however many pixels it reveals, and none if it reveals nothing.
    EXPECT_EQ(w.audio->Count("Play"), c.revealed.empty() ? 0u : 1u);
}

// The full disc has 1 + 3 + 5 + 3 + 1 = 13 pixels, and a corner keeps 3 + 2 + 1 = 6. At x = -2
// just the middle row, reaching 2 to the right, touches column 0; at -3 nothing does. The far case
// still fits in an int and checks that clipping copes with such distances.
INSTANTIATE_TEST_SUITE_P(
    Cases, PainterDisc,
    ::testing::Values(DiscCase{"Inside",
                               4,
                               4,
                               {{4, 2},
                                {3, 3},
                                {4, 3},
                                {5, 3},
                                {2, 4},
                                {3, 4},
                                {4, 4},
                                {5, 4},
                                {6, 4},
                                {3, 5},
                                {4, 5},
                                {5, 5},
                                {4, 6}}},
                      DiscCase{"OnTheCorner", 0, 0, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}},
                      DiscCase{"OnTheTopRightCorner", 7, 7, {{7, 7}, {6, 7}, {5, 7}, {7, 6}, {6, 6}, {7, 5}}},
                      DiscCase{"OnlyTheWidestRowReachesIn", -2, 4, {{0, 4}}},
                      DiscCase{"WhollyOutsideLeft", -3, 4, {}}, DiscCase{"WhollyOutsideAbove", 4, 11, {}},
                      DiscCase{"FarAway", -1000000, 2000000000, {}}));

TEST(Painter, UploadsOnlyTheRectangleThatChangedAndNothingWhenNothingDid) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(64, 64), 3);
    painter.Init();
    auto& texture = *painter.PaintedTexture();
    texture.ClearDirty();

    painter.Paint(10, 20);
    // Radius 3 around (10, 20) spans x 7 to 13 and y 17 to 23, hence 7 by 7.
    EXPECT_EQ(texture.DirtyRect(), (engine::PixelRect{7, 17, 7, 7}));
    texture.ClearDirty();
    uint64_t version = texture.Version();

    painter.Paint(10, 20);  // the same disc again: nothing new
    // An unchanged version means that repeating a stroke causes no upload.
    EXPECT_EQ(texture.Version(), version);
    EXPECT_TRUE(texture.DirtyRect().Empty());

    painter.Paint(12, 20);  // only the crescent on the right is new
    // The new disc spans x 9 to 15, but its part up to 13 mostly overlaps the old one. The
    // leftmost new pixels are the tips at x = 12, so the changed rectangle is 4 wide and still 7
    // high.
    EXPECT_EQ(texture.DirtyRect(), (engine::PixelRect{12, 17, 4, 7}));
}

TEST(Painter, AHeldStillBrushKeepsSoundingEveryIntervalWhileTheShareStays) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(40, 40), 4);
    // 0.18 s is 10.8 frames at 60 a second, so the limiter first lets a sound through on the 11th.
    painter._paintSoundInterval = 0.18f;  // passes every 11th frame
    painter.Init();
    w.SettleTime();
    w.BrushOverPixel(20, 20, 40, 40);
    painter.Enable(w.Brush());

    w.Frames(1);
    float share = painter.CompletedPercent();
    EXPECT_GT(share, 0.0f);
    // Each a one-shot under its own id: a looped one would go on after the stroke.
    EXPECT_EQ(w.audio->Heard(), std::vector<std::string>{"paint #1"});

    w.Frames(60);  // one second more at 60 frames a second
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), share);
    // Sounds fall in frames 0, 11, 22, 33, 44 and 55; the next would come in frame 66, after the
    // 61 frames run here.
    EXPECT_EQ(w.audio->Heard(), (std::vector<std::string>{"paint #1", "paint #2", "paint #3", "paint #4",
                                                          "paint #5", "paint #6"}));
    EXPECT_EQ(painter.PlayingSounds().size(), 6u);
}

TEST(Painter, ABrushOutsideTheTexturePlaysNothingAndKeepsTheShare) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(40, 40), 4);
    painter.Init();
    w.SettleTime();
    // Paints once first, so the share to be kept is not zero and a reset would be seen.
    painter.Paint(20, 20);
    float share = painter.CompletedPercent();
    size_t plays = w.audio->Count("Play");
    w.brush->SetPosition({3.0f, 0.0f, 0.0f});  // 300 px to the right of a 40 px sprite
    painter.Enable(w.Brush());

    w.Frames(60);

    EXPECT_EQ(w.audio->Count("Play"), plays);
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), share);
}

TEST(Painter, TransparentPixelsNeverCountSoNinetyPercentOfTheVisibleOnesFinish) {
    PaintWorld w;
    // 100 pixels, of which the 20 on the right are visible; a brush of one pixel.
    auto& painter = AddPainter(*w.root, "Cream", MaskedSprite(10, 10, [](int x, int) { return x >= 8; }), 0);
    // The threshold is left at its default, which 18 of 20 pixels must reach and 16 of 20 must
    // not.
    painter.Init();
    int completed = 0;
    painter.Completed().Add([&] { ++completed; });

    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            painter.Paint(x, y);  // all over the transparent part
    // Had the 80 transparent pixels counted, this sweep alone would have reached 80 percent.
    EXPECT_EQ(painter.PaintedPixels(), 0);
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), 0.0f);

    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 10; ++x)
            painter.Paint(x, y);  // 16 of 20: 80 %
    for (int i = 0; i < 2; ++i)
        painter.Paint(8, 8 + i);  // 18 of 20: 90 %
    EXPECT_TRUE(painter.IsFinished());
    EXPECT_EQ(completed, 1);
    // The share jumps from 90 to 100 because finishing reveals the two visible pixels left over.
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), 100.0f);
    EXPECT_EQ(ShownPixels(painter), 20);
    EXPECT_EQ(painter.PaintedTexture()->GetPixel(9, 9).a, 255);  // never touched, shown by the finish
    // Finishing keeps to the visible pixels as well, so the transparent part does not turn up as a
    // solid block.
    EXPECT_EQ(painter.PaintedTexture()->GetPixel(0, 0).a, 0);
}

TEST(Painter, ReachingTheThresholdInAFrameShowsEverythingInThatFrameAndStopsPainting) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(20, 20), 8);
    // The disc covers about half of the texture, so its first frame passes 30 percent at once.
    painter._percentToComplete = 30;
    painter.Init();
    // Cleared after Init, so the rectangle checked below comes from the painting frame alone.
    painter.PaintedTexture()->ClearDirty();
    int completed = 0;
    painter.Completed().Add([&] { ++completed; });
    w.BrushOverPixel(10, 10, 20, 20);  // a disc of about 200 of 400 pixels
    painter.Enable(w.Brush());

    w.Frames(1);
    EXPECT_TRUE(painter.IsFinished());
    EXPECT_EQ(ShownPixels(painter), 400);
    // Finishing changes pixels outside the disc too, so the whole texture has to be uploaded.
    EXPECT_EQ(painter.PaintedTexture()->DirtyRect(), (engine::PixelRect{0, 0, 20, 20}));

    // The brush is still enabled and over the sprite; a finished painter must not raise Completed
    // again.
    w.Frames(30);
    EXPECT_EQ(completed, 1);
}

TEST(Painter, ASpriteWithNothingVisibleNeverFinishesByPainting) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Glass", MaskedSprite(6, 6, [](int, int) { return false; }), 3);
    // With a threshold of 0, the share of 0 would already reach it. A target of zero pixels has to
    // be handled apart, and it must read as 0 percent instead of dividing by zero.
    painter._percentToComplete = 0;
    painter.Init();
    painter.Paint(3, 3);
    EXPECT_FALSE(painter.IsFinished());
    EXPECT_FLOAT_EQ(painter.CompletedPercent(), 0.0f);
    // Finishing by a direct call does not depend on the pixel count and still works here.
    painter.Finish();
    EXPECT_TRUE(painter.IsFinished());
}

TEST(Painter, ReleasingStopsEveryQueuedSoundAndATenthSoundPushesTheOldestOut) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(40, 40), 4);
    painter._paintSoundInterval = 0.1f;
    painter.Init();
    w.SettleTime();
    w.BrushOverPixel(20, 20, 40, 40);
    painter.Enable(w.Brush());

    ASSERT_TRUE(w.world.RunUntil([&] { return w.audio->Count("Play") == 10; }, 200));
    // The queue holds nine ids, so the tenth sound drops id 1 from the front.
    EXPECT_EQ(painter.PlayingSounds(), (std::deque<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));

    painter.Disable();
    // Id 1 is missing here too: an id pushed out is forgotten, not stopped, and is left to end by
    // itself.
    EXPECT_EQ(w.audio->stopped, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(painter.PlayingSounds().empty());

    // The limiter's clock was reset: the next stroke sounds at once.
    painter.Enable(w.Brush());
    // A single frame is shorter than the 0.1 s interval, so without the reset this sound would not
    // be due for certain.
    w.Frames(1);
    EXPECT_EQ(w.audio->Count("Play"), 11u);
}

TEST(Painter, SoundOffStillRunsTheInterval) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(40, 40), 4);
    painter._paintSound = {};  // the service plays nothing, as with the sound switched off
    painter._paintSoundInterval = 0.18f;
    painter.Init();
    w.SettleTime();
    w.BrushOverPixel(20, 20, 40, 40);
    painter.Enable(w.Brush());
    w.Frames(30);
    EXPECT_EQ(w.audio->Count("Play"), 3u);  // tried in frames 0, 11 and 22
    // The service gave no play id, so nothing may be queued that Disable would later try to stop.
    EXPECT_TRUE(painter.PlayingSounds().empty());
}

// The sprite's placement, a point in the world and the pixel it must land on.
struct PixelCase {
    const char* name;
    glm::vec3 spritePosition;
    glm::vec3 spriteScale;
    glm::vec3 world;
    glm::ivec2 pixel;
};

std::ostream& operator<<(std::ostream& os, const PixelCase& c) {
    return os << c.name;
}

class PainterWorldToPixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PainterWorldToPixel, MapsThroughTheRenderersTransform) {
    const PixelCase& c = GetParam();
    PaintWorld w;
    // 200 x 100 pixels at 100 per unit cover 2 x 1 world units with the origin in the middle, so
    // local (0, 0) is pixel (100, 50).
    auto& painter = AddPainter(*w.root, "Sauce", MaskedSprite(200, 100), 4, c.spritePosition);
    painter.Owner().SetLocalScale(c.spriteScale);
    painter.Init();
    EXPECT_EQ(painter.WorldToPixel(c.world), c.pixel);
}

// MovedSprite: 3.5 - 3 leaves 0.5 units, or 50 pixels right of the centre, giving 150.
// ScaledSprite: 1 divided by the scale of 2 gives the same 0.5. OutsideOnTheLeft: -200 + 100 is
// -100, so the result is not clamped and Paint has to clip it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PainterWorldToPixel,
    ::testing::Values(PixelCase{"Centre", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {100, 50}},
                      PixelCase{"BottomLeftCorner", {0, 0, 0}, {1, 1, 1}, {-1, -0.5f, 0}, {0, 0}},
                      PixelCase{"MovedSprite", {3, 1, 0}, {1, 1, 1}, {3.5f, 1.25f, 0}, {150, 75}},
                      PixelCase{"ScaledSprite", {0, 0, 0}, {2, 2, 1}, {1, 0.5f, 0}, {150, 75}},
                      PixelCase{"DepthIgnored", {0, 0, 0}, {1, 1, 1}, {0.5f, 0.25f, 7}, {150, 75}},
                      PixelCase{"OutsideOnTheLeft", {0, 0, 0}, {1, 1, 1}, {-2, 0, 0}, {-100, 50}}));

// The same art drawn at a scale: a texture of scale times its pixels, the same size in the world. What
// shows follows the art's pixels (an ellipse inside the 200 x 100 art).
std::shared_ptr<engine::Sprite> ArtAtScale(float scale) {
    // The cast cuts fractions off: at two thirds the texture is 133 x 66, so the shares compared
    // later cannot match exactly.
    const int w = static_cast<int>(200 * scale), h = static_cast<int>(100 * scale);
    auto sprite = MaskedSprite(w, h, [scale](int x, int y) {
        // Takes the pixel's centre back to art pixels and then to a range of -1 to 1, so the same
        // ellipse comes out at each scale.
        const float ax = (x + 0.5f) / scale / 100.0f - 1.0f, ay = (y + 0.5f) / scale / 50.0f - 1.0f;
        return ax * ax + ay * ay <= 1.0f;
    });
    // Tells the painter how far the texture is reduced, since the brush is given in art pixels: 15
    // of them are 7.5 texture pixels at one half.
    sprite->GetTexture()->SetArtScale(scale);
    // Pixels per unit shrink along with the texture, so the world size stays: at 0.75, 150 / 75 is
    // still 2 units.
    return std::make_shared<engine::Sprite>(sprite->GetTexture(), sprite->Rect(), glm::vec2(0.5f),
                                            100.0f * scale, "shape");
}

// The share a stroke across the art reveals with a brush of 15 art pixels.
float ShareOfAStroke(float scale) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", ArtAtScale(scale), 15);
    // Keeps the stroke from finishing the painter, which would reveal everything and make the
    // share 100 at each scale.
    painter._percentToComplete = 100;
    painter.Init();
    // Stamps lie 10 art pixels apart across the sprite, less than the brush radius of 15, so they
    // join into one stroke.
    for (float x = -0.8f; x <= 0.8f; x += 0.1f) {
        const glm::ivec2 pixel = painter.WorldToPixel({x, 0.2f * x, 0});
        painter.Paint(pixel.x, pixel.y);
    }
    return painter.CompletedPercent();
}

class PainterAtScale : public ::testing::TestWithParam<float> {};

TEST_P(PainterAtScale, AStrokeRevealsTheSameShareOfThePictureAsAtFullSize) {
    const float full = ShareOfAStroke(1.0f);
    // The two bounds make sure the comparison says something: a stroke that revealed almost
    // nothing or finished the painter would give equal shares at each scale.
    ASSERT_GT(full, 15.0f);
    ASSERT_LT(full, 40.0f);
    // One percentage point leaves room for the rounding of texture size, brush radius and stamp
    // positions.
    EXPECT_NEAR(ShareOfAStroke(GetParam()), full, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Scales, PainterAtScale, ::testing::Values(0.5f, 0.75f, 2.0f / 3.0f));

TEST(Painter, ThePaintedCopyKeepsTheScaleOfItsSource) {
    PaintWorld w;
    auto& painter = AddPainter(*w.root, "Sauce", ArtAtScale(0.5f), 15);
    painter.Init();
    // A copy that fell back to full scale would give the brush twice its size on this half-size
    // texture.
    EXPECT_FLOAT_EQ(painter.PaintedTexture()->ArtScale(), 0.5f);
    EXPECT_EQ(painter.PaintedTexture()->Width(), 100);
}

// Two halves of one cake: the left one finishes on its own at 100, the right one is at 80.
TEST(MultiPainter, AMeanAtTheThresholdFinishesTheRestAndCompletesAfterTheLastChild) {
    PaintWorld w;
    // Ten pixels in one row and a one-pixel brush: each Paint call adds 10 percent.
    auto& left = AddPainter(*w.root, "Left", MaskedSprite(10, 1), 0);
    auto& right = AddPainter(*w.root, "Right", MaskedSprite(10, 1), 0);
    left._percentToComplete = 100;
    // At the default threshold the right part could finish by itself; at 100 it stays at 80 and
    // needs the joined painter to finish it.
    right._percentToComplete = 100;
    left.Init();
    right.Init();
    std::vector<std::string> journal;
    // Subscribed before the joined painter is created, so the part's entry is written before the
    // joined painter reacts to it.
    right.Completed().Add([&] { journal.push_back("right"); });
    auto& multi = AddMultiPainter(*w.root, {&left, &right});
    multi._percentToComplete = 90;
    multi.Completed().Add([&] { journal.push_back("multi"); });

    for (int x = 0; x < 10; ++x)
        left.Paint(x, 0);
    for (int x = 0; x < 8; ++x)
        right.Paint(x, 0);
    ASSERT_TRUE(left.IsFinished());
    EXPECT_EQ(w.audio->Count("Play"), 0u);  // the parts are silent
    // The mean of 100 and 80 is already 90, yet nothing is completed: the joined painter judges it
    // in its own frame, once enabled.
    EXPECT_TRUE(journal.empty());

    w.SettleTime();
    multi.Enable(w.Brush());
    w.brush->SetPosition({50, 50, 0});  // far away: the parts add nothing
    w.Frames(1);

    EXPECT_TRUE(multi.IsFinished());
    EXPECT_TRUE(right.IsFinished());
    // The two pixels not painted by hand are shown by the finish.
    EXPECT_EQ(ShownPixels(right), 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"right", "multi"}));
    EXPECT_EQ(w.audio->Count("Play"), 1u);  // the rise of the mean to 90
}

TEST(MultiPainter, SoundsOnlyWhileTheMeanRisesAndStopsWithItsParts) {
    PaintWorld w;
    auto& left = AddPainter(*w.root, "Left", MaskedSprite(40, 40), 3);
    // 0.4 units are 40 pixels, the width of a sprite, so the parts lie side by side and a brush
    // over the middle of the left one does not reach the right one.
    auto& right = AddPainter(*w.root, "Right", MaskedSprite(40, 40), 3, {0.4f, 0, 0});
    left.Init();
    right.Init();
    auto& multi = AddMultiPainter(*w.root, {&left, &right});
    multi._paintSoundInterval = 0.1f;
    w.SettleTime();
    w.BrushOverPixel(20, 20, 40, 40);
    multi.Enable(w.Brush());

    w.Frames(2);  // the first frame paints; the mean rises in the next
    EXPECT_EQ(w.audio->Count("Play"), 1u);
    // Half a second covers several intervals of 0.1 s, so the silence comes from the unchanged
    // mean and not from the limiter. A single painter would go on sounding here.
    w.Frames(30);  // held still: the mean no longer rises
    EXPECT_EQ(w.audio->Count("Play"), 1u);

    multi.Disable();
    EXPECT_EQ(w.audio->stopped, (std::vector<int>{1}));
    // Over the right part, 5 pixels from its centre: were that part still following the brush, it
    // would be painted in these frames.
    w.brush->SetPosition({0.45f, 0, 0});
    w.Frames(5);
    EXPECT_EQ(right.PaintedPixels(), 0);  // the parts stopped with it
}

}  // namespace
}  // namespace painttest
