/*
 * Checks that SVG and PNG files become images, textures and sprites with the right size and
 * pixels, that images survive being saved as PNG, and that an SVG's text can be rewritten to a new
 * scale. The tests read a small two-coloured SVG from the test data or write their own files under
 * temporary names. Rows run in two directions: an Image counts them from the top, a Texture from
 * the bottom. Bad input must end in an exception, and some tests also check that its text names
 * the file and the cause.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/render/ImageFile.h"

namespace {

using engine::Rgba8;

// The macro must expand to a string literal, since it is joined to the next one at compile time.
const std::string kData = COOKING_TEST_DATA_DIR "/render/";

std::string TempPath(const std::string& name) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files. Within one process, each test has to pick its own name.
    return (std::filesystem::temp_directory_path() /
            ("cooking-render-" + std::to_string(getpid()) + "-" + name))
        .string();
}

TEST(ImageFileTest, SvgIsRasterisedAtItsOwnSizeWithRowZeroAtTheBottom) {
    auto texture = engine::LoadTexture(kData + "two_colours.svg");
    ASSERT_EQ(texture->Width(), 40);
    ASSERT_EQ(texture->Height(), 20);
    EXPECT_EQ(texture->Name(), "two_colours");
    // Red on the left from top to bottom; blue only in the top half on the right.
    EXPECT_EQ(texture->GetPixel(5, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(5, 17), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(30, 17), (Rgba8{0, 0, 255, 255}));
    // Only alpha is compared, because the colour behind a fully transparent pixel does not show.
    EXPECT_EQ(texture->GetPixel(30, 2).a, 0);
}

TEST(ImageFileTest, ALoadedPictureReadsItsPixelsBackFromItsFileAfterLettingThemGo) {
    // Loaded at twice its size on purpose: restoring at the file's own size would give 40 x 20
    // pixels instead of 80 x 40 and fail the comparison.
    auto texture = engine::LoadTexture(kData + "two_colours.svg", 2.0f);
    const std::vector<Rgba8> loaded = texture->GetPixels();
    texture->ReleasePixels();
    // Without this check, a release that did nothing would let the restore pass unnoticed.
    ASSERT_FALSE(texture->HasPixels());
    ASSERT_TRUE(texture->RestorePixels());
    EXPECT_EQ(texture->GetPixels(), loaded);  // at the size it was loaded at
}

TEST(ImageFileTest, ScaledSvgIsSharperButKeepsItsWorldSize) {
    auto normal = engine::LoadSprite(kData + "two_colours.svg", {0.5f, 0}, 100.0f);
    auto doubled = engine::LoadSprite(kData + "two_colours.svg", {0.5f, 0}, 100.0f, 2.0f);
    EXPECT_EQ(doubled->GetTexture()->Width(), 80);
    EXPECT_EQ(doubled->GetTexture()->Height(), 40);
    // The scale must raise the pixels per unit along with the pixels: 40 / 100 and 80 / 200 both
    // give 0.4 units. Otherwise a sharper picture would also appear larger in the scene.
    EXPECT_EQ(doubled->WorldSize(), normal->WorldSize());
    EXPECT_EQ(normal->WorldSize(), glm::vec2(0.4f, 0.2f));
    EXPECT_EQ(normal->Pivot(), glm::vec2(0.5f, 0));
    EXPECT_EQ(normal->Rect(), (engine::PixelRect{0, 0, 40, 20}));
    EXPECT_EQ(doubled->GetTexture()->GetPixel(70, 35), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(doubled->GetTexture()->GetPixel(70, 5).a, 0);
}

TEST(ImageFileTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    engine::Image image(3, 2);
    image.At(0, 0) = {255, 0, 0, 255};
    image.At(1, 0) = {0, 128, 0, 100};
    // Colour under zero alpha must survive too, so a save or load that multiplies colour by alpha,
    // or blanks clear pixels, fails here.
    image.At(2, 0) = {1, 2, 3, 0};
    image.At(0, 1) = {10, 20, 30, 40};
    image.At(2, 1) = {255, 255, 255, 255};
    const std::string path = TempPath("roundtrip.png");
    engine::SavePng(image, path);
    engine::Image back = engine::LoadImageFile(path);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    auto texture = engine::LoadTexture(path);
    EXPECT_EQ(texture->GetPixel(0, 1), (Rgba8{255, 0, 0, 255}));  // the top row is row 1 from the bottom
    std::filesystem::remove(path);
}

TEST(ImageFileTest, FailuresNameTheFileAndTheReason) {
    try {
        engine::LoadSprite(kData + "missing.png");
        // Reached only if nothing was thrown; FAIL also leaves the test at once.
        FAIL() << "no error";
    } catch (const engine::ImageFileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no such file"), std::string::npos) << e.what();
    }
    const std::string garbage = TempPath("garbage.png");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load reads it.
    std::ofstream(garbage) << "not a picture";
    EXPECT_THROW(engine::LoadTexture(garbage), engine::ImageFileError);
    EXPECT_THROW(engine::LoadTexture(garbage, 2.0f), engine::ImageFileError);  // only SVG scales
    std::filesystem::remove(garbage);
    EXPECT_THROW(engine::LoadTexture(kData + "two_colours.svg", 0.0f), engine::ImageFileError);
    // The zero here is the pixels per unit, not the scale, and it is refused with a different
    // exception type from the zero scale above.
    EXPECT_THROW(engine::LoadSprite(kData + "two_colours.svg", {0.5f, 0.5f}, 0.0f),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(engine::SavePng(engine::Image(), TempPath("empty.png")), engine::ImageFileError);
}

// The picture library gives up on an SVG whose size it cannot tell and leaks what it parsed (the
// sanitizer build sees it): such files are refused first, with the reason. A stated size loads.
TEST(ImageFileTest, AnSvgMustStateItsSize) {
    // Holds the closing tag as well, so each case below only supplies its own opening <svg> tag.
    const std::string shape = R"(<rect width="4" height="2" fill="#ff0000"/></svg>)";
    struct Case {
        const char* name;
        std::string svg;
        const char* error;  // null: it loads
    };
    const Case cases[] = {
        {"cut off", "<svg nonsense", "no <svg> element"},
        {"no size", "<svg xmlns=\"http://www.w3.org/2000/svg\">" + shape, "states no size"},
        {"zero width", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"2\">" + shape,
         "states no size"},
        {"empty viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 0\">" + shape,
         "states no size"},
        {"width and height", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">" + shape,
         nullptr},
        {"viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0 4 2\">" + shape, nullptr},
    };
    const std::string path = TempPath("sized.svg");
    for (const Case& c : cases) {
        // Opening the stream empties the file first, so nothing of a longer earlier case is left
        // behind.
        std::ofstream(path) << c.svg;
        if (!c.error) {
            // The 4 comes from the width attribute in one case and from the third viewBox number
            // in the other.
            EXPECT_EQ(engine::LoadImageFile(path).width, 4) << c.name;
            continue;
        }
        try {
            engine::LoadImageFile(path);
            // Unlike FAIL, this does not return, so the remaining cases and the removal of the
            // file still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::ImageFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("sized.svg"), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

TEST(ScaleSvgDocumentTest, ScalesTheSizeAndAddsAViewBoxWhenMissing) {
    std::string out =
        engine::ScaleSvgDocument(R"(<?xml version="1.0"?><svg width="40px" height='20'><g/></svg>)", 1.5f);
    EXPECT_NE(out.find(R"(width="60.000000")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(height="30.000000")"), std::string::npos) << out;
    // The size grows by 1.5, from 40 x 20 to 60 x 30, but the added viewBox keeps the old numbers.
    // That is what stretches the drawing; without it the shapes would stay at their old size in a
    // corner of a larger picture.
    EXPECT_NE(out.find(R"(viewBox="0 0 40.000000 20.000000")"), std::string::npos) << out;
    EXPECT_NE(out.find("<g/></svg>"), std::string::npos);

    std::string kept = engine::ScaleSvgDocument(R"(<svg viewBox="0 0 10 10" width="10" height="10"/>)", 2);
    EXPECT_NE(kept.find(R"(viewBox="0 0 10 10")"), std::string::npos);
    // The second search starts one character past the first match, so finding nothing means there
    // is exactly one viewBox.
    EXPECT_EQ(kept.find("viewBox", kept.find("viewBox") + 1), std::string::npos);  // not added twice
}

TEST(ScaleSvgDocumentTest, RefusesSizesItCannotScale) {
    // A percentage depends on whatever surrounds the picture, so there is no size of its own to
    // multiply.
    EXPECT_THROW(engine::ScaleSvgDocument("<svg width=\"100%\" height=\"100%\"/>", 2),
                 engine::ImageFileError);
    EXPECT_THROW(engine::ScaleSvgDocument("<svg height=\"10\"/>", 2), engine::ImageFileError);
    EXPECT_THROW(engine::ScaleSvgDocument("<rect/>", 2), engine::ImageFileError);
}

}  // namespace
