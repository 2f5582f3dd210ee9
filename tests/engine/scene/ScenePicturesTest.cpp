// The pictures a scene names are handed to the scene preparer before the scene is built: only those
// not loaded yet, so a picture the scene before it used too is neither drawn nor loaded again. Where
// frames do not wait for background work (a window), the scene's files are read on a worker, its
// textures handed out for upload a few a frame, and the scene is built a frame before it goes live.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Content.h"
#include "engine/tasks/BackgroundWork.h"
#include "support/RealWork.h"
#include "support/TempFolder.h"

namespace {

// Each picture its own colour: pictures of the same drawing share one cache entry.
std::string Square(const char* colour) {
    // The size of 8 by 8 is what the width checks in the tests expect. The colour goes into the
    // markup as it is, so it has to be a valid SVG colour.
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")") +
           colour + R"("/></svg>)";
}

// Names the objects S0, S1 and so on in the order of the list, which is how TextureOf finds them
// later. For the First scene, S0 shows shared.svg and S1 shows first-only.svg. Paths are inserted
// without JSON escaping.
std::string SceneOf(std::initializer_list<const char*> sprites) {
    std::string objects;
    int n = 0;
    for (const char* sprite : sprites) {
        if (!objects.empty()) objects += ",";
        objects += R"({"name": "S)" + std::to_string(n++) +
                   R"(", "components": [{"type": "SpriteRenderer", "fields": {"sprite": ")" + sprite +
                   R"("}}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

// A scene whose only object is a copy of a template that shows a picture.
const char* kPlated = R"({"objects": [{"name": "Plate", "template": "templates/Plate.template.json"}]})";
const char* kPlate = R"({"root": {"name": "Plate", "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "sprites/plate.svg"}}]}})";

// Sets up a content folder with working and broken scenes, a separate picture cache, and a
// preparer that records what it is asked for before doing the work.
struct ScenePictures : ::testing::Test {
    testsupport::TempFolder content;
    testsupport::TempFolder cache;
    engine::World world;
    std::unique_ptr<engine::Content> loader;
    std::vector<std::vector<std::string>> handed;  // what the preparer was given, load by load

    // A headless run: the frame that asks for a scene waits for its files and pictures.
    virtual bool FramesWait() const { return true; }

    void SetUp() override {
        // Being called from SetUp and not from a constructor, the virtual call reaches the
        // override of the derived fixture. The setting is global, so TearDown puts it back.
        engine::SetFramesWaitForBackgroundWork(FramesWait());
        // The preparer is shared by the whole process. A cache in a fresh folder keeps pictures
        // drawn by an earlier test from being found here, which the count of drawings depends on.
        engine::PicturePreparer::Shared().SetCache(engine::PictureCache(cache.Path()));
        content.Write("sprites/shared.svg", Square("#c03020"));
        content.Write("sprites/own.svg", Square("#20c030"));
        content.Write("sprites/first-only.svg", Square("#2030c0"));
        content.Write("scenes/First.scene.json", SceneOf({"sprites/shared.svg", "sprites/first-only.svg"}));
        content.Write("scenes/Second.scene.json", SceneOf({"sprites/shared.svg", "sprites/own.svg"}));
        content.Write("sprites/plate.svg", Square("#e0e0e0"));
        content.Write("templates/Plate.template.json", kPlate);
        content.Write("scenes/Plated.scene.json", kPlated);
        // Valid JSON that fails only when the scene is built, because of the component type. The
        // Unreadable and Cracked files below are cut off in the middle and fail at parsing, one in
        // the scene and one in its template.
        content.Write("scenes/Broken.scene.json",
                      R"({"objects": [{"name": "S", "components": [{"type": "NoSuchComponent"}]}]})");
        content.Write("scenes/Unreadable.scene.json", R"({"objects": [)");
        content.Write("templates/Cracked.template.json", R"({"root": {"name": )");
        content.Write("scenes/Cracked.scene.json",
                      R"({"objects": [{"name": "Plate", "template": "templates/Cracked.template.json"}]})");
        loader = std::make_unique<engine::Content>(world, content.Path());
        // The first member of the preparation is left empty, as there is nothing to wait for in a
        // headless run; the second drops the prepared pictures afterwards. It captures the list by
        // value because it runs after this call has returned.
        loader->SetScenePreparer(
            [this](const std::vector<std::string>& files, const std::vector<std::string>&) {
                handed.push_back(files);
                engine::PicturePreparer::Shared().Prepare(files);
                return engine::Content::ScenePreparation{
                    {}, [files] { engine::PicturePreparer::Shared().Drop(files); }};
            });
    }
    // The loader goes first, since its preparer callback uses this fixture. The shared preparer
    // then gets an empty cache in place of the one in the folder that is about to be deleted.
    void TearDown() override {
        loader.reset();
        engine::PicturePreparer::Shared().SetCache(engine::PictureCache());
        engine::SetFramesWaitForBackgroundWork(false);
    }
    // Gives null when the object, its renderer, its sprite or the texture is missing, so tests can
    // check a single pointer. The result shares ownership: a test that keeps it also keeps the
    // texture alive.
    std::shared_ptr<engine::Texture> TextureOf(const std::string& object) {
        engine::Object* o = world.ActiveScene().Find(object);
        auto* renderer = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetTexture() : nullptr;
    }
    // The preparer is given full paths, while scene files and Assets use paths relative to the
    // content folder.
    std::string Full(const char* file) { return (content.Path() / file).string(); }
};

TEST_F(ScenePictures, APictureUsedByTwoScenesInARowIsNotLoadedTwice) {
    // The counter runs on for the whole process, so only the difference counts. Here it is 3:
    // shared and first-only for the first scene, own for the second.
    const uint64_t before = engine::SvgRasterisations();
    loader->LoadScene("First");
    // One frame is enough because this fixture makes frames wait for background work; the windowed
    // fixture has to step until the load is over.
    world.RunFrames(1);
    ASSERT_EQ(world.ActiveScene().Name(), "First");
    auto shared = TextureOf("S0");
    ASSERT_NE(shared, nullptr);

    loader->LoadScene("Second");
    world.RunFrames(1);
    ASSERT_EQ(world.ActiveScene().Name(), "Second");
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0],
              (std::vector<std::string>{Full("sprites/shared.svg"), Full("sprites/first-only.svg")}));
    EXPECT_EQ(handed[1], std::vector<std::string>{Full("sprites/own.svg")})
        << "the shared one is loaded already";
    EXPECT_EQ(TextureOf("S0"), shared) << "the same texture";
    EXPECT_NE(TextureOf("S1"), nullptr);
    EXPECT_EQ(engine::SvgRasterisations() - before, 3u) << "each picture drawn once";
}

TEST_F(ScenePictures, APictureNoLiveSceneUsesIsLetGoAndReadAnewWhenNeededAgain) {
    loader->LoadScene("First");
    world.RunFrames(1);
    // A weak pointer, because a shared one held by the test would keep the texture alive and the
    // check below could never succeed.
    std::weak_ptr<engine::Texture> firstOnly = TextureOf("S1");
    ASSERT_FALSE(firstOnly.expired());
    loader->LoadScene("Second");
    world.RunFrames(1);
    EXPECT_TRUE(firstOnly.expired()) << "freed with the scene that showed it";
    EXPECT_FALSE(loader->GetAssets().Holds("sprites/first-only.svg"));
    EXPECT_TRUE(loader->GetAssets().Holds("sprites/shared.svg"));

    loader->LoadScene("First");
    world.RunFrames(1);
    ASSERT_EQ(world.ActiveScene().Name(), "First");
    // Going back from Second to First asks for one picture only: shared.svg stayed loaded through
    // both scenes, while first-only.svg was let go and has to be prepared again.
    EXPECT_EQ(handed.back(), std::vector<std::string>{Full("sprites/first-only.svg")});
    ASSERT_NE(TextureOf("S1"), nullptr);
    EXPECT_EQ(TextureOf("S1")->Width(), 8);
}

// A picture that only configuration files name is one code shows when asked (a recipe page): it is
// listed, and listed as shown on demand, unless a scene object or template names it too.
TEST_F(ScenePictures, PicturesOnlyAConfigurationNamesAreShownOnDemand) {
    // Names two pictures to cover both outcomes: page.svg appears nowhere else, while shared.svg
    // is also shown by an object of the scene below and therefore must not count as on demand.
    content.Write(
        "config/pages.asset.json",
        R"({"type": "TestSettings", "fields": {"levels": ["sprites/page.svg", "sprites/shared.svg"]}})");
    content.Write("scenes/Book.scene.json", R"({"objects": [
        {"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/shared.svg"}}]},
        {"name": "Plate", "template": "templates/Plate.template.json"},
        {"name": "E", "components": [{"type": "Everything", "fields": {"settings": "config/pages.asset.json"}}]}]})");
    const engine::SceneFiles files =
        engine::ReadSceneFiles(content.Path() / "scenes/Book.scene.json", content.Path());
    // Sorted in a copy, so the test does not fix the order in which the files are found. The plate
    // is in the list although the scene names only its template.
    std::vector<std::string> pictures = files.pictures;
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"sprites/page.svg", "sprites/plate.svg", "sprites/shared.svg"}));
    EXPECT_EQ(files.onDemand, std::vector<std::string>{"sprites/page.svg"});
}

// The same content, but with frames that do not wait. The preparation now has a step that can take
// several frames, and each texture handed out is recorded.
struct ScenePicturesInAWindow : ScenePictures {
    bool FramesWait() const override { return false; }
    // Kept as plain addresses, to compare with the textures of the live scene without owning them.
    std::vector<const engine::Texture*> uploaded;
    // An 8 by 8 picture has 64 pixels, far over this budget. The tests rely on one texture being
    // handed out each frame all the same, otherwise no load would finish.
    size_t uploadBudget = 1;  // pixels a frame: one texture a frame

    // The base has to run first, as it creates the loader. The preparer set here then replaces the
    // headless one.
    void SetUp() override {
        ScenePictures::SetUp();
        loader->SetScenePreparer(
            [this](const std::vector<std::string>& files, const std::vector<std::string>&) {
                handed.push_back(files);
                engine::PicturePreparer::Shared().Prepare(files);
                engine::Content::ScenePreparation preparation;
                // Passes on the result of UploadAhead, so the load can be held back until the
                // textures have been handed out. The list is captured by value because this is
                // called in later frames.
                preparation.ready = [this, files] {
                    return engine::PicturePreparer::Shared().UploadAhead(
                        files, uploadBudget, [this](engine::Texture& t) { uploaded.push_back(&t); });
                };
                preparation.done = [files] { engine::PicturePreparer::Shared().Drop(files); };
                return preparation;
            });
    }
    // Frames until no load is pending (the files and pictures are made on workers meanwhile).
    int FramesUntilLoaded() {
        // A load that fails also has to stop being pending, and the test of broken scenes counts
        // on that to get past this call.
        int frames = 0;
        testsupport::StepUntil([this] { return !world.IsSceneLoadPending(); },
                               [&] {
                                   world.RunFrames(1);
                                   ++frames;
                               });
        return frames;
    }
};

TEST_F(ScenePicturesInAWindow, ASceneMadeOffTheFrameGoesLiveWithEverySpriteSetAndNothingLeftToUpload) {
    // A marker in the current scene: as long as it can be found, the new scene has not gone live.
    world.ActiveScene().CreateObject("Before");
    loader->LoadScene("First");
    world.RunFrames(1);
    EXPECT_NE(world.ActiveScene().Find("Before"), nullptr) << "the files are read on a worker";
    const int frames = FramesUntilLoaded();
    ASSERT_EQ(world.ActiveScene().Name(), "First");
    // The frame run before FramesUntilLoaded is not in this count. It is a lower bound because the
    // workers may take longer and add frames.
    EXPECT_GE(frames, 3) << "two textures, one a frame, then the frame that builds the scene";

    auto shared = TextureOf("S0"), own = TextureOf("S1");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(shared->Width(), 8);
    // The fill #c03020 read back from the middle of the picture, which shows that the texture
    // holds the drawn image and not just the right size.
    EXPECT_EQ(shared->GetPixel(4, 4), (engine::Rgba8{0xc0, 0x30, 0x20, 255}));
    // The scene's textures are the very ones handed out for upload, each once.
    std::vector<const engine::Texture*> live{shared.get(), own.get()};
    // Both lists are sorted by address, since the order of uploading does not matter. Comparing
    // them whole finds a texture that was left out as well as one handed out twice.
    std::sort(live.begin(), live.end());
    std::sort(uploaded.begin(), uploaded.end());
    EXPECT_EQ(uploaded, live);
}

TEST_F(ScenePicturesInAWindow, ATemplatesPictureIsPreparedAndItsFileReadAhead) {
    loader->LoadScene("Plated");
    FramesUntilLoaded();
    ASSERT_EQ(world.ActiveScene().Name(), "Plated");
    ASSERT_EQ(handed.size(), 1u);
    // The scene file itself names no picture. This path can only come from reading the template it
    // refers to.
    EXPECT_EQ(handed[0], std::vector<std::string>{Full("sprites/plate.svg")});
    ASSERT_NE(TextureOf("Plate"), nullptr);
    EXPECT_EQ(uploaded, std::vector<const engine::Texture*>{TextureOf("Plate").get()});
}

TEST_F(ScenePicturesInAWindow, ASceneThatFailsToBuildReportsItAndTheCurrentOneStays) {
    struct Case {
        const char* scene;
        // For Cracked this is the template and not the scene: the message has to point to the file
        // that cannot be parsed.
        const char* file;  // where the problem is
        const char* problem;
    };
    const Case cases[] = {
        {"Broken", "scenes/Broken.scene.json", "NoSuchComponent"},
        {"Unreadable", "scenes/Unreadable.scene.json", "invalid JSON"},
        {"Cracked", "templates/Cracked.template.json", "invalid JSON"},  // left out of the files read ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new capture for each case, so a message logged for an earlier scene cannot satisfy the
        // checks of a later one.
        engine::LogCapture log;
        // Since no case replaces the scene, later rounds add another object of the same name. The
        // check needs only one to be found.
        world.ActiveScene().CreateObject("Before");
        loader->LoadScene(c.scene);
        FramesUntilLoaded();
        EXPECT_NE(world.ActiveScene().Find("Before"), nullptr);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, std::string("Failed to load scene '") + c.scene + "'"));
        EXPECT_TRUE(log.Contains(c.file));
        EXPECT_TRUE(log.Contains(c.problem));
    }
}

TEST_F(ScenePicturesInAWindow, ALoadAskedTwiceOrReplacedWhilePreparedGivesTheLastScene) {
    struct Case {
        const char* name;
        std::vector<const char*> loads;
        // Frames run after each request. With 0, all requests are made before any frame; with 1,
        // an earlier load has already begun when the next request replaces it.
        int framesBetween;
        const char* expected;
    };
    const Case cases[] = {
        {"asked twice", {"First", "First"}, 0, "First"},
        {"replaced at once", {"First", "Second"}, 0, "Second"},
        {"replaced while its pictures are made", {"First", "Second"}, 1, "Second"},
        {"replaced and asked again", {"First", "Second", "First"}, 1, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plated has no objects S0 or S1, so the textures found at the end of a case cannot be
        // left over from the case before.
        loader->LoadScene("Plated");  // another scene first, so each case loads anew
        FramesUntilLoaded();
        ASSERT_EQ(world.ActiveScene().Name(), "Plated");
        for (const char* scene : c.loads) {
            loader->LoadScene(scene);
            world.RunFrames(c.framesBetween);
        }
        FramesUntilLoaded();
        ASSERT_EQ(world.ActiveScene().Name(), c.expected);
        // First and Second both use shared.svg. Dropping the pictures of a replaced load must not
        // take away those the last scene needs, so both objects have to show a full texture.
        for (const char* object : {"S0", "S1"}) {
            auto texture = TextureOf(object);
            ASSERT_NE(texture, nullptr) << object;
            EXPECT_EQ(texture->Width(), 8) << object;
        }
    }
}

}  // namespace
