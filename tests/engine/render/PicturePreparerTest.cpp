// Pictures drawn ahead of a scene: their textures handed out for upload a few at a time, each once,
// and kept for as long as some load that asked for them still wants them.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/render/ImageFile.h"
#include "engine/render/PicturePreparer.h"
#include "support/RealWork.h"
#include "support/TempFolder.h"

namespace {

std::string Square(int size) {
    const std::string s = std::to_string(size);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + s + R"(" height=")" + s +
           R"("><rect width=")" + s + R"(" height=")" + s + R"(" fill="#30a050"/></svg>)";
}

struct PreparedPictures : ::testing::Test {
    testsupport::TempFolder folder;
    engine::PicturePreparer preparer;
    std::map<std::string, int> uploads;  // texture name -> times handed out

    std::string Picture(const std::string& name, int size) {
        folder.Write(name + ".svg", Square(size));
        return (folder.Path() / (name + ".svg")).string();
    }
    bool UploadAhead(const std::vector<std::string>& paths, size_t budget) {
        return preparer.UploadAhead(paths, budget, [this](engine::Texture& t) { ++uploads[t.Name()]; });
    }
    // Calls, as frames would, until every picture was handed: the textures of each call that handed
    // any (their sizes in pixels), and whether the call that said so handed none.
    std::vector<std::vector<int>> UploadAll(const std::vector<std::string>& paths, size_t budget,
                                            bool& lastHandedNone) {
        std::vector<std::vector<int>> calls;
        bool done = false;
        const bool ended =
            testsupport::StepUntil([&done] { return done; },
                                   [&] {
                                       std::vector<int> sizes;
                                       done = preparer.UploadAhead(paths, budget, [&](engine::Texture& t) {
                                           ++uploads[t.Name()];
                                           sizes.push_back(t.Width() * t.Height());
                                       });
                                       if (done)
                                           lastHandedNone = sizes.empty();
                                       else if (!sizes.empty())
                                           calls.push_back(sizes);
                                   });
        if (!ended) ADD_FAILURE() << "the uploads never ended";
        return calls;
    }
};

TEST_F(PreparedPictures, TexturesAreHandedForUploadWithinTheBudgetEachOnce) {
    struct Case {
        const char* name;
        size_t budget;
    };
    const Case cases[] = {
        {"a budget the big one fills", 400}, {"a budget below any one", 1}, {"room for all", 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uploads.clear();
        const std::string tag = std::to_string(c.budget);
        const std::vector<std::string> paths{Picture("big" + tag, 20), Picture("small" + tag, 4),
                                             Picture("mid" + tag, 10)};
        preparer.Prepare(paths);
        bool lastHandedNone = false;
        const auto calls = UploadAll(paths, c.budget, lastHandedNone);
        EXPECT_TRUE(lastHandedNone) << "the frame that sends the last is not the one that goes on";
        EXPECT_EQ(uploads,
                  (std::map<std::string, int>{{"big" + tag, 1}, {"mid" + tag, 1}, {"small" + tag, 1}}));
        for (const auto& sizes : calls) {
            size_t before = 0;  // pixels handed in the call before its last texture
            for (size_t i = 0; i + 1 < sizes.size(); ++i)
                before += static_cast<size_t>(sizes[i]);
            EXPECT_LT(before, c.budget) << "a texture goes only while the call is under its budget";
        }
        // The uploaded texture is the one the load then takes.
        std::shared_ptr<engine::Texture> big = preparer.TakeUploaded(paths[0], 1.0f);
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->Width(), 20);
        EXPECT_EQ(uploads["big" + tag], 1) << "taken, not uploaded again";
    }
}

TEST_F(PreparedPictures, FailedAndUnpreparedPicturesDoNotHoldTheUploadsUp) {
    folder.Write("broken.svg", "not a drawing");
    const std::string broken = (folder.Path() / "broken.svg").string();
    const std::string good = Picture("good", 4);
    const std::string never = (folder.Path() / "never-prepared.svg").string();
    const std::string png = (folder.Path() / "photo.png").string();
    preparer.Prepare({broken, good, png});
    bool lastHandedNone = false;
    UploadAll({broken, good, never, png}, 1000, lastHandedNone);
    EXPECT_EQ(uploads, (std::map<std::string, int>{{"good", 1}}));
    EXPECT_THROW(preparer.TakeUploaded(broken, 1.0f), engine::ImageFileError) << "the load still reports it";
}

TEST_F(PreparedPictures, APictureStaysUntilEveryLoadThatAskedForItIsDropped) {
    const std::string shared = Picture("shared", 4), own = Picture("own", 4);
    preparer.Prepare({shared, own});  // one load
    preparer.Prepare({shared});       // the load that replaces it
    preparer.Drop({shared, own});     // the first one goes
    preparer.Wait({shared});
    EXPECT_TRUE(preparer.Ready({shared, own}));
    engine::Image image;
    EXPECT_FALSE(preparer.Take(own, 1.0f, image)) << "nobody wants it any more";
    preparer.Drop({shared});
    EXPECT_FALSE(preparer.Take(shared, 1.0f, image));

    preparer.Prepare({shared});
    preparer.Prepare({shared});
    preparer.Drop({shared});
    EXPECT_TRUE(preparer.Take(shared, 1.0f, image)) << "one load still wanted it";
    EXPECT_EQ(image.width, 4);
}

}  // namespace

// A picture shown only on demand (a recipe page) is drawn into the cache ahead like the others, but
// its texture keeps its pixels there until first drawn; one another load wants ahead is sent ahead.
TEST_F(PreparedPictures, APictureShownOnDemandWaitsInTheCacheUntilFirstDrawn) {
    struct Case {
        const char* name;
        bool cache;
        bool wantedAheadToo;
        bool waits;
    };
    const Case cases[] = {
        {"on demand", true, false, true},
        {"on demand in one load, ahead in another", true, true, false},
        {"no cache to wait in", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uploads.clear();
        preparer.SetCache(c.cache ? engine::PictureCache(folder.Path() / "cache") : engine::PictureCache());
        const std::string tag = std::to_string(&c - cases);
        const std::string page = Picture("page" + tag, 6), shown = Picture("shown" + tag, 4);
        const uint64_t readBefore = engine::PictureCachePixelsRead();
        preparer.Prepare({page, shown}, {page});
        if (c.wantedAheadToo) preparer.Prepare({page});
        bool lastHandedNone = false;
        UploadAll({page, shown}, 1000, lastHandedNone);
        std::map<std::string, int> expected{{"shown" + tag, 1}};
        if (!c.waits) expected["page" + tag] = 1;
        EXPECT_EQ(uploads, expected);

        std::shared_ptr<engine::Texture> texture = preparer.TakeUploaded(page, 1.0f);
        ASSERT_NE(texture, nullptr) << "the load takes its texture as for any other";
        EXPECT_EQ(texture->Width(), 6);
        EXPECT_EQ(texture->Height(), 6);
        EXPECT_EQ(texture->HasPixels(), !c.waits);
        if (c.waits) {
            EXPECT_EQ(engine::PictureCachePixelsRead() - readBefore, 4u * 4u)
                << "only the picture sent ahead is read back: the page's size comes from its entry's header";
        }
        // Its first upload brings the picture back from the cache, the same pixels a load gives.
        ASSERT_TRUE(texture->RestorePixels());
        EXPECT_EQ(texture->GetPixels(), engine::LoadTexture(page)->GetPixels());
        if (c.wantedAheadToo) preparer.Drop({page});
    }
    preparer.SetCache(engine::PictureCache());
}
