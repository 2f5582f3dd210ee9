// A headless run draws nothing until a frame is read, so a picture kept in the cache waits there: its
// texture knows its size, and its pixels are read back only when a frame that shows it is read. A
// run that reads no frame reads no picture, and the frame it reads is the one it would have shown
// with every picture read at once.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/HeadlessBackend.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PicturePreparer.h"
#include "support/ParamNames.h"
#include "support/TempFolder.h"

namespace {

// Red on the left half, blue on the right: a picture whose way up and sides show.
const char* kDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
    R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000"/><rect x="4" y="0" width="4" height="4" )"
    R"(fill="#0000ff"/></svg>)";

struct WaitingPixels : ::testing::Test {
    testsupport::TempFolder folder;
    engine::PicturePreparer& shared = engine::PicturePreparer::Shared();
    std::string path;

    void SetUp() override {
        folder.Write("drawing.svg", kDrawing);
        path = (folder.Path() / "drawing.svg").string();
        shared.SetCache(engine::PictureCache(folder.Path() / "picture-cache"));
        shared.SetPixelsWaitUntilNeeded(true);
    }
    void TearDown() override {
        shared.SetPixelsWaitUntilNeeded(false);
        shared.SetCache(engine::PictureCache());
    }
    // The texture drawn over the whole of an 8x4 screen.
    static engine::DrawList Covering(const std::shared_ptr<engine::Texture>& texture) {
        engine::DrawList list;
        engine::DrawItem& item = list.Emplace(texture);
        const engine::Color white = engine::Color::White();
        const engine::Vertex tl{{0, 0}, {0, 0}, white}, tr{{8, 0}, {1, 0}, white}, bl{{0, 4}, {0, 1}, white},
            br{{8, 4}, {1, 1}, white};
        item.vertices = {tl, tr, br, tl, br, bl};
        return list;
    }
};

struct Loading {
    const char* what;
    bool prepared;   // drawn ahead on a worker, as a scene's pictures are
    bool warmCache;  // an earlier run left its entry
};

void PrintTo(const Loading& loading, std::ostream* out) {
    *out << loading.what;
}

class WaitingPixelsWhen : public WaitingPixels, public ::testing::WithParamInterface<Loading> {};

TEST_P(WaitingPixelsWhen, ATextureReadsItsPixelsOnlyWhenAFrameShowsIt) {
    if (GetParam().warmCache) shared.Cache().Rasterise(path, kDrawing, 1.0f);
    if (GetParam().prepared) {
        shared.Prepare({path});
        shared.Wait({path});
    }
    const uint64_t readBefore = engine::PictureCachePixelsRead();
    std::shared_ptr<engine::Texture> texture = engine::LoadTexture(path);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_FALSE(texture->HasPixels()) << "its pixels wait in the cache";
    EXPECT_EQ(engine::PictureCachePixelsRead(), readBefore);

    engine::HeadlessBackend backend({8, 4});
    backend.Draw(Covering(texture), engine::Color::Black());
    EXPECT_EQ(engine::PictureCachePixelsRead(), readBefore) << "a frame nobody reads is not drawn";
    const engine::Image frame = backend.ReadFrame();
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(engine::PictureCachePixelsRead(), readBefore + 32) << "read back once, from the cache";
    EXPECT_EQ(frame.At(1, 1), (engine::Rgba8{255, 0, 0, 255})) << "red on the left";
    EXPECT_EQ(frame.At(6, 2), (engine::Rgba8{0, 0, 255, 255})) << "blue on the right";
}

INSTANTIATE_TEST_SUITE_P(Pictures, WaitingPixelsWhen,
                         ::testing::Values(Loading{"prepared, first run", true, false},
                                           Loading{"prepared, warm cache", true, true},
                                           Loading{"loaded without preparing, first run", false, false},
                                           Loading{"loaded without preparing, warm cache", false, true}),
                         testsupport::PrintedName());

TEST_F(WaitingPixels, APictureWhoseEntryWasSpoiltIsDrawnWithItsPixels) {
    shared.Prepare({path});
    shared.Wait({path});
    std::ofstream(shared.Cache().EntryPath(kDrawing, 1.0f), std::ios::binary | std::ios::trunc) << "spoilt";
    std::shared_ptr<engine::Texture> texture = engine::LoadTexture(path);
    ASSERT_TRUE(texture->HasPixels()) << "drawn anew when loaded";
    EXPECT_EQ(texture->GetPixel(1, 1), (engine::Rgba8{255, 0, 0, 255}));
}

TEST_F(WaitingPixels, WithoutACacheAPictureKeepsItsPixels) {
    shared.SetCache(engine::PictureCache());
    std::shared_ptr<engine::Texture> texture = engine::LoadTexture(path);
    ASSERT_TRUE(texture->HasPixels()) << "there is nowhere for them to wait";
    EXPECT_EQ(texture->GetPixel(6, 2), (engine::Rgba8{0, 0, 255, 255}));
}

}  // namespace
