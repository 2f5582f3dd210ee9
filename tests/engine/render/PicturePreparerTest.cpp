// Textures made ahead of a scene: handed out for upload a few at a time, each once, and kept for as
// long as some load that asked for them still wants them.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/ImageFile.h"
#include "engine/render/PicturePreparer.h"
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
};

TEST_F(PreparedPictures, TexturesAreHandedForUploadWithinTheBudgetEachOnce) {
    const std::vector<std::string> paths{Picture("big", 20), Picture("small", 4), Picture("mid", 10)};
    preparer.Prepare(paths);
    preparer.Wait(paths);
    // Budget 400 pixels: the big one (400) fills it; then the small (16) and the mid one (100).
    EXPECT_FALSE(UploadAhead(paths, 400));
    EXPECT_EQ(uploads, (std::map<std::string, int>{{"big", 1}}));
    EXPECT_FALSE(UploadAhead(paths, 400)) << "the last ones went in this call";
    EXPECT_EQ(uploads, (std::map<std::string, int>{{"big", 1}, {"mid", 1}, {"small", 1}}));
    EXPECT_TRUE(UploadAhead(paths, 400)) << "every one was handed in an earlier call";
    EXPECT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads["big"], 1);

    // A tiny budget still lets one through each call.
    const std::vector<std::string> more{Picture("one", 4), Picture("two", 4)};
    preparer.Prepare(more);
    preparer.Wait(more);
    uploads.clear();
    EXPECT_FALSE(UploadAhead(more, 1));
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_FALSE(UploadAhead(more, 1));
    EXPECT_TRUE(UploadAhead(more, 1));
    EXPECT_EQ(uploads.size(), 2u);

    // The uploaded texture is the one the load then takes.
    std::shared_ptr<engine::Texture> big = preparer.TakeUploaded(paths[0], 1.0f);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Width(), 20);
}

TEST_F(PreparedPictures, FailedAndUnpreparedPicturesDoNotHoldTheUploadsUp) {
    folder.Write("broken.svg", "not a drawing");
    const std::string broken = (folder.Path() / "broken.svg").string();
    const std::string good = Picture("good", 4);
    const std::string never = (folder.Path() / "never-prepared.svg").string();
    const std::string png = (folder.Path() / "photo.png").string();
    preparer.Prepare({broken, good, png});
    preparer.Wait({broken, good});
    EXPECT_FALSE(UploadAhead({broken, good, never, png}, 1000));
    EXPECT_TRUE(UploadAhead({broken, good, never, png}, 1000));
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
