// Drawn pictures kept between runs: an entry is read back instead of drawing the SVG again, and an
// entry that does not read back whole, or was drawn from something else, is ignored and written anew.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/PictureScale.h"
#include "support/ParamNames.h"
#include "support/RealWork.h"
#include "support/TempFolder.h"

namespace {

// The tests lean on this layout: the left half (x 0 to 12) is opaque red over the full height,
// while the circle spans x 13 to 23 and y 3 to 13, so the corners of the right half stay
// transparent.
const char* kDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16">)"
    R"(<rect x="0" y="0" width="12" height="16" fill="#c03020"/><circle cx="18" cy="8" r="5" fill="#2060c0"/></svg>)";

// Shared by all the tests below. gtest builds a new fixture for each test, so the folder and cache
// members are never carried from one test to the next.
struct PictureFiles : ::testing::Test {
    testsupport::TempFolder folder;
    // Built from `folder`, so it has to stay declared after it: members are initialised in
    // declaration order.
    engine::PictureCache cache{folder.Path() / "picture-cache"};
    std::string path = (folder.Path() / "drawing.svg").string();

    void SetUp() override { folder.Write("drawing.svg", kDrawing); }
    // Draws through the cache; how many SVGs were drawn for it.
    uint64_t Draw(engine::Image& out, float scale = 1.0f) {
        // The counter is a running total that other draws also raise, so only the difference
        // across the call says anything: 1 means the SVG was drawn, 0 that the entry was read
        // back.
        const uint64_t before = engine::SvgRasterisations();
        out = cache.Rasterise(path, kDrawing, scale);
        return engine::SvgRasterisations() - before;
    }
};

TEST_F(PictureFiles, ADrawnPictureIsReadBackTheNextTimeWithTheSamePixels) {
    engine::Image first, again;
    EXPECT_EQ(Draw(first), 1u);
    // Checked before the second draw, so that its count of 0 can be put down to an entry on disk.
    ASSERT_TRUE(std::filesystem::exists(cache.EntryPath(kDrawing, 1.0f)));
    EXPECT_EQ(Draw(again), 0u);
    EXPECT_EQ(again.width, 24);
    EXPECT_EQ(again.height, 16);
    EXPECT_EQ(again.pixels, first.pixels);
    EXPECT_EQ(again.At(2, 2), first.At(2, 2));
    int width = 0, height = 0;
    ASSERT_TRUE(cache.ReadSize(kDrawing, 1.0f, width, height));
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 16);
    EXPECT_FALSE(cache.ReadSize(kDrawing, 0.5f, width, height)) << "no entry at that scale";
}

TEST_F(PictureFiles, AnotherSizeOrAnotherDrawingIsAnotherEntry) {
    engine::Image one, twice;
    Draw(one);
    // An entry at scale 1 already exists here. A count of 1 shows it was neither reused nor
    // enlarged for scale 2, where the width is 24 * 2 = 48.
    EXPECT_EQ(Draw(twice, 2.0f), 1u);
    EXPECT_EQ(twice.width, 48);
    EXPECT_NE(cache.EntryPath(kDrawing, 1.0f), cache.EntryPath(kDrawing, 2.0f));
    EXPECT_NE(cache.EntryPath(kDrawing, 1.0f), cache.EntryPath("<svg width=\"1\" height=\"1\"/>", 1.0f));
}

TEST_F(PictureFiles, EachScaleKeepsItsOwnEntry) {
    // Fractions a float holds exactly, giving widths 24, 12 and 18 and heights 16, 8 and 12, so
    // the casts below cut nothing off. A scale such as 0.7 would make the expected sizes depend on
    // rounding.
    const float scales[] = {1.0f, 0.5f, 0.75f};
    for (float scale : scales) {
        engine::Image image;
        EXPECT_EQ(Draw(image, scale), 1u) << scale << ": not taken from another scale's entry";
        EXPECT_EQ(image.width, static_cast<int>(24 * scale)) << scale;
    }
    // A second pass, run only after all three entries were written: a later scale that overwrote
    // an earlier one's entry would show up here as a new draw or a wrong size.
    for (float scale : scales) {
        engine::Image image;
        EXPECT_EQ(Draw(image, scale), 0u) << scale;
        EXPECT_EQ(image.width, static_cast<int>(24 * scale)) << scale;
        EXPECT_EQ(image.height, static_cast<int>(16 * scale)) << scale;
    }
}

// One way of spoiling a good entry. ReadSize and a full read can disagree about the same entry,
// which is why each case carries its own expectation for the size.
struct Damage {
    const char* what;
    std::function<void(std::string& bytes)> apply;
    bool sizeReads;  // the header still gives a size the entry's length matches
};

// gtest finds this through the argument's type and prints the case by its words; without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.what;
}

// PictureFiles already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedEntry : public PictureFiles, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedEntry, IsIgnoredAndWrittenAnew) {
    engine::Image first;
    Draw(first);
    const auto entry = cache.EntryPath(kDrawing, 1.0f);
    std::string bytes;
    {
        // The inner block closes this stream before the same file is opened again for writing.
        std::ifstream in(entry, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    GetParam().apply(bytes);
    // The temporary stream is flushed and closed at the end of this statement, so the reads below
    // see the whole damaged file. Truncating matters for the shorter cases, which would otherwise
    // keep the old tail.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;

    int width = 0, height = 0;
    // Only the changed pixel leaves a readable size: header and length still agree, so the damage
    // comes to light in the full read that Draw makes next.
    EXPECT_EQ(cache.ReadSize(kDrawing, 1.0f, width, height), GetParam().sizeReads) << GetParam().what;
    engine::Image rebuilt, after;
    EXPECT_EQ(Draw(rebuilt), 1u) << GetParam().what << ": drawn again";
    EXPECT_EQ(rebuilt.pixels, first.pixels) << GetParam().what;
    EXPECT_EQ(Draw(after), 0u) << GetParam().what << ": the entry was written anew";
    EXPECT_EQ(after.pixels, first.pixels);
}

// Each edit starts from a valid entry. The XOR with 0x5a always changes the byte it hits, whatever
// its value was, and 25 is one more than the drawing's real width of 24.
INSTANTIATE_TEST_SUITE_P(
    Entries, DamagedEntry,
    ::testing::Values(Damage{"cut short", [](std::string& b) { b.resize(b.size() / 2); }, false},
                      Damage{"a pixel changed", [](std::string& b) { b[b.size() - 7] ^= 0x5a; }, true},
                      Damage{"another format", [](std::string& b) { b[0] = 'X'; }, false},
                      Damage{"longer than it says", [](std::string& b) { b += "trailing"; }, false},
                      Damage{"empty", [](std::string& b) { b.clear(); }, false},
                      Damage{"a size it does not have", [](std::string& b) { b[8] = 25; }, false}),
    testsupport::PrintedName());

// An entry that reads back whole but was not drawn from this document at this scale by this build.
struct StaleSource {
    const char* what;
    // Writes into `entry` what a cache folder could hold under its name.
    std::function<void(PictureFiles& files, const std::filesystem::path& entry)> write;
};

// The same 24 by 16 as kDrawing but with other pixels, so comparing sizes cannot tell the two
// entries apart.
const char* kOtherDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16">)"
                            R"(<rect x="0" y="0" width="24" height="16" fill="#20a040"/></svg>)";

void PrintTo(const StaleSource& source, std::ostream* out) {
    *out << source.what;
}

class StaleEntry : public PictureFiles, public ::testing::WithParamInterface<StaleSource> {};

TEST_P(StaleEntry, IsNotTrustedAndIsDrawnAnew) {
    // Drawn without the cache, so the reference pixels owe nothing to an entry and none is left
    // behind under the name the writer needs.
    const engine::Image fresh = engine::RasteriseSvg(path, kDrawing, 1.0f);
    const auto entry = cache.EntryPath(kDrawing, 1.0f);
    // Nothing has been cached yet, and neither copying a file nor opening a stream creates the
    // missing folder.
    std::filesystem::create_directories(entry.parent_path());
    GetParam().write(*this, entry);
    // A writer that failed silently would leave no entry, and the refusals below would then pass
    // for the wrong reason.
    ASSERT_TRUE(std::filesystem::exists(entry));

    int width = 0, height = 0;
    // Unlike a changed pixel, a stale entry has to be refused on its size alone, since a caller
    // may ask for nothing more.
    EXPECT_FALSE(cache.ReadSize(kDrawing, 1.0f, width, height)) << GetParam().what;
    engine::Image image;
    EXPECT_FALSE(cache.Read(kDrawing, 1.0f, image)) << GetParam().what;
    // Counting starts inside Draw, so the drawings made by the writer and for `fresh` are not
    // included.
    EXPECT_EQ(Draw(image), 1u) << GetParam().what << ": drawn again";
    EXPECT_EQ(image.pixels, fresh.pixels) << GetParam().what;
    EXPECT_EQ(Draw(image), 0u) << GetParam().what << ": the entry was written anew";
    EXPECT_EQ(image.pixels, fresh.pixels) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StaleEntry,
    ::testing::Values(StaleSource{"another drawing's entry under its name",
                                  [](PictureFiles& files, const std::filesystem::path& entry) {
                                      // Going through the cache gives a complete, valid entry
                                      // under the other drawing's own name. The target name is
                                      // still free, which copy_file needs, as it fails on an
                                      // existing file.
                                      files.cache.Rasterise(files.path, kOtherDrawing, 1.0f);
                                      std::filesystem::copy_file(files.cache.EntryPath(kOtherDrawing, 1.0f),
                                                                 entry);
                                  }},
                      StaleSource{"the same drawing at another scale",
                                  [](PictureFiles& files, const std::filesystem::path& entry) {
                                      files.cache.Rasterise(files.path, kDrawing, 0.5f);
                                      std::filesystem::copy_file(files.cache.EntryPath(kDrawing, 0.5f),
                                                                 entry);
                                  }},
                      StaleSource{"raw pixels as earlier builds kept them",
                                  [](PictureFiles& files, const std::filesystem::path& entry) {
                                      // Builds the layout by hand: an 8-byte tag, two 32-bit sizes
                                      // and a 64-bit sum, 24 bytes in all, followed by the
                                      // unpacked pixels.
                                      const engine::Image drawn =
                                          engine::RasteriseSvg(files.path, kDrawing, 1.0f);
                                      std::string bytes = "CGPICT01";
                                      const uint32_t size[2] = {static_cast<uint32_t>(drawn.width),
                                                                static_cast<uint32_t>(drawn.height)};
                                      const uint64_t sum = 0;
                                      bytes.append(reinterpret_cast<const char*>(size), sizeof size);
                                      bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
                                      bytes.append(reinterpret_cast<const char*>(drawn.pixels.data()),
                                                   drawn.pixels.size() * sizeof(engine::Rgba8));
                                      std::ofstream(entry, std::ios::binary) << bytes;
                                  }}),
    testsupport::PrintedName());

TEST_F(PictureFiles, AnEntryIsKeptPackedInAFractionOfItsPixels) {
    engine::Image image;
    Draw(image);
    const auto bytes = std::filesystem::file_size(cache.EntryPath(kDrawing, 1.0f));
    // The picture has 24 * 16 = 384 pixels; at four bytes each that is 1536 bytes, so the entry
    // must stay below 768.
    EXPECT_LT(bytes, image.pixels.size() * sizeof(engine::Rgba8) / 2) << "two flat shapes pack well";
}

TEST_F(PictureFiles, APictureThatCannotBeDrawnIsReportedWhenItIsTaken) {
    folder.Write("broken.svg", "this is not a drawing");
    const std::string broken = (folder.Path() / "broken.svg").string();
    engine::PicturePreparer preparer;
    // The broken drawing must not throw here or keep `path` from being prepared; its error is held
    // until that picture is taken.
    preparer.Prepare({broken, path});
    engine::Image image;
    EXPECT_THROW(preparer.Take(broken, 1.0f, image), engine::ImageFileError);
    ASSERT_TRUE(preparer.Take(path, 1.0f, image));
    EXPECT_EQ(image.width, 24);
    EXPECT_FALSE(preparer.Take(path, 1.0f, image)) << "handed over once";
}

// A prepared picture waits in the cache, drawn at the scale pictures are loaded at, and is handed over
// from there at that scale only.
TEST_F(PictureFiles, APreparedPictureWaitsInTheCacheAtTheLoadingScale) {
    // The scale is process-wide and is put back to 1 right after Prepare, before Wait. The entry
    // expected at 0.5 therefore shows that Prepare fixes the scale when called, not when the
    // drawing gets done.
    engine::SetPictureScale(0.5f);
    engine::PicturePreparer preparer;
    preparer.SetCache(cache);
    const uint64_t before = engine::SvgRasterisations();
    preparer.Prepare({path});
    engine::SetPictureScale(1.0f);
    preparer.Wait({path});
    EXPECT_TRUE(std::filesystem::exists(cache.EntryPath(kDrawing, 0.5f)));
    engine::Image image;
    // A refused Take must leave the picture waiting, or the next one at 0.5 would find nothing.
    EXPECT_FALSE(preparer.Take(path, 1.0f, image)) << "drawn at another scale";
    ASSERT_TRUE(preparer.Take(path, 0.5f, image));
    EXPECT_EQ(image.width, 12);
    EXPECT_EQ(image.height, 8);
    // The single draw is the one Prepare asked for; neither Take added another.
    EXPECT_EQ(engine::SvgRasterisations() - before, 1u);
    engine::Image drawn;
    Draw(drawn, 0.5f);
    EXPECT_EQ(image.pixels, drawn.pixels);
}

TEST_F(PictureFiles, AnEntrySpoiltWhileItsPictureWaitedIsDrawnAnewWhenLoaded) {
    // LoadTexture is given no preparer, so the test has to go through the shared one.
    engine::PicturePreparer& shared = engine::PicturePreparer::Shared();
    shared.SetCache(cache);
    shared.Prepare({path});
    shared.Wait({path});
    std::ofstream(cache.EntryPath(kDrawing, 1.0f), std::ios::binary | std::ios::trunc) << "spoilt";
    // Read after Wait, so the draw made ahead is not counted and the expected 1 belongs to
    // LoadTexture.
    const uint64_t before = engine::SvgRasterisations();
    auto texture = engine::LoadTexture(path);
    // The shared preparer outlives this test and its folder, so the cache is detached, and before
    // the ASSERT below, which would leave the function on failure.
    shared.SetCache(engine::PictureCache());
    EXPECT_EQ(engine::SvgRasterisations() - before, 1u);
    ASSERT_EQ(texture->Width(), 24);
    EXPECT_EQ(texture->GetPixel(2, 2), (engine::Rgba8{0xc0, 0x30, 0x20, 255}));
}

TEST_F(PictureFiles, WithoutACacheAPreparedPictureWaitsInMemory) {
    engine::PicturePreparer preparer;
    preparer.Prepare({path});
    preparer.Wait({path});
    engine::Image image;
    ASSERT_TRUE(preparer.Take(path, 1.0f, image));
    EXPECT_EQ(image.width, 24);
    // The fixture's cache was never given to this preparer, so its folder must not have been
    // created.
    EXPECT_FALSE(std::filesystem::exists(cache.Folder()));
}

TEST_F(PictureFiles, ATextureMadeAheadIsTheOneLoadingTheFileGives) {
    // Made from the waiting picture and uploaded before its scene is built: the same pixels, the same
    // way up, the same name as loading the file, and its pixels come back once released.
    engine::PicturePreparer& shared = engine::PicturePreparer::Shared();
    shared.SetCache(cache);
    shared.Prepare({path});
    shared.Wait({path});
    std::vector<engine::Texture*> uploaded;
    testsupport::StepUntil([&] { return !uploaded.empty(); },
                           [&] {
                               // The budget of 1000 exceeds the picture's 384 pixels. Even the
                               // call that hands the texture over returns false; only a later one
                               // reports that everything is done.
                               EXPECT_FALSE(shared.UploadAhead(
                                   {path}, 1000, [&](engine::Texture& t) { uploaded.push_back(&t); }));
                           });
    ASSERT_EQ(uploaded.size(), 1u);
    std::shared_ptr<engine::Texture> loaded = engine::LoadTexture(path);
    shared.SetCache(engine::PictureCache());
    // Compares addresses: loading must hand out the very object that was uploaded, not an equal
    // copy.
    EXPECT_EQ(loaded.get(), uploaded[0]);
    EXPECT_EQ(loaded->Name(), "drawing");
    const auto drawn = engine::TextureFromImage(cache.Rasterise(path, kDrawing, 1.0f));
    EXPECT_EQ(loaded->GetPixels(), drawn->GetPixels());
    EXPECT_EQ(loaded->GetPixel(3, 15), (engine::Rgba8{0xc0, 0x30, 0x20, 255})) << "the red half on the left";
    // Rows count from the bottom, so 15 is the top one. The circle reaches x 23 only at
    // mid-height, which leaves this corner transparent.
    EXPECT_EQ(loaded->GetPixel(23, 15).a, 0) << "the top right corner is empty";
    loaded->ReleasePixels();
    ASSERT_TRUE(loaded->RestorePixels()) << "read again from the file";
    EXPECT_EQ(loaded->GetPixels(), drawn->GetPixels());
}

}  // namespace
