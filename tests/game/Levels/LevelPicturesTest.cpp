// A level's pictures drawn ahead on worker threads: the scene waits for them with the current one
// running, and goes live with every sprite in place, none of them drawn in the frame that builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "LevelSceneFixture.h"
#include "engine/objects/Scene.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/RealWork.h"
#include "support/ScopedFramesWait.h"
#include "support/TempFolder.h"

namespace leveltest {
namespace {

struct CacheFolder {
    // The pictures are drawn, not read from an earlier run.
    testsupport::TempFolder folder;
    CacheFolder() { engine::PicturePreparer::Shared().SetCache(engine::PictureCache(folder.Path())); }
    ~CacheFolder() { engine::PicturePreparer::Shared().SetCache(engine::PictureCache()); }
};

// A window's frames run on while another thread reads and draws (an app started earlier in this process
// may have left its headless choice behind).
struct InAWindow {
    testsupport::ScopedFramesWait framesRunOn{false};
};

TEST(LevelPictures, ALevelWhosePicturesAreDrawnAheadGoesLiveWithEverySpriteSet) {
    InAWindow window;
    CacheFolder cache;
    LevelSceneFixture f;
    f.world.ActiveScene().CreateObject("Before");
    bool released = false;
    std::vector<std::string> prepared;
    f.content->SetScenePreparer([&](const std::vector<std::string>& files, const std::vector<std::string>&) {
        prepared = files;
        engine::PicturePreparer::Shared().Prepare(files);
        engine::Content::ScenePreparation preparation;
        preparation.ready = [&released, files] {
            return released && engine::PicturePreparer::Shared().Ready(files);
        };
        preparation.done = [files] { engine::PicturePreparer::Shared().Drop(files); };
        return preparation;
    });
    f.holder->ProgressData->Level = f.Levels().GetLevelIndex("Level1");
    f.content->LoadScene("Level1");
    // The level's files are read on a worker first; then its pictures are handed to the preparer.
    ASSERT_TRUE(testsupport::RunFramesUntil(f.world, [&] { return !prepared.empty(); }));
    EXPECT_GT(prepared.size(), 5u) << "the background, the table, the ingredients";

    f.world.RunFrames(3);
    EXPECT_NE(f.world.ActiveScene().Find("Before"), nullptr) << "the current scene runs on meanwhile";
    EXPECT_TRUE(f.world.IsSceneLoadPending());

    released = true;
    engine::PicturePreparer::Shared().Wait(prepared);
    const uint64_t drawnAhead = engine::SvgRasterisations();
    f.world.RunFrames(1);
    EXPECT_NE(f.world.ActiveScene().Find("Before"), nullptr) << "built in this frame, live in the next";
    f.world.RunFrames(1);
    EXPECT_EQ(f.world.ActiveScene().Name(), "Level1");
    EXPECT_EQ(engine::SvgRasterisations(), drawnAhead) << "the frame that built the level drew no picture";

    int sprites = 0;
    for (auto* renderer : f.world.ActiveScene().FindAll<engine::SpriteRenderer>(true)) {
        if (renderer->SpriteAsset().Id().empty()) continue;
        ++sprites;
        ASSERT_NE(renderer->GetSprite(), nullptr) << renderer->Owner().Path();
        EXPECT_GT(renderer->GetSprite()->GetTexture()->Width(), 0) << renderer->Owner().Path();
    }
    EXPECT_GT(sprites, 5);
}

// In a window a level's textures go to the screen before it goes live, but its recipe pages, which the
// player opens only on demand, wait in the picture cache until first drawn; and they go with the level
// (its configuration is not kept once no scene uses it).
TEST(LevelPictures, InAWindowTheRecipePagesWaitInTheCacheAndGoWithTheirLevel) {
    InAWindow window;
    CacheFolder cache;
    LevelSceneFixture f;
    std::set<const engine::Texture*> uploaded;
    std::vector<std::string> onDemandFiles;
    f.content->SetScenePreparer(
        [&](const std::vector<std::string>& files, const std::vector<std::string>& onDemand) {
            onDemandFiles.insert(onDemandFiles.end(), onDemand.begin(), onDemand.end());
            engine::PicturePreparer::Shared().Prepare(files, onDemand);
            engine::Content::ScenePreparation preparation;
            preparation.ready = [&uploaded, files] {
                return engine::PicturePreparer::Shared().UploadAhead(
                    files, 1 << 20, [&uploaded](engine::Texture& t) { uploaded.insert(&t); });
            };
            preparation.done = [files] { engine::PicturePreparer::Shared().Drop(files); };
            return preparation;
        });
    auto loadAndWait = [&f](const std::string& level) {
        f.holder->ProgressData->Level = f.Levels().GetLevelIndex(level);
        f.content->LoadScene(level);
        testsupport::RunFramesUntil(
            f.world, [&] { return !f.world.IsSceneLoadPending() && f.world.ActiveScene().Name() == level; });
        ASSERT_EQ(f.world.ActiveScene().Name(), level);
    };
    loadAndWait("Level1");

    const char* const pages[] = {"sprites/recipes/fruit_salad_1.svg", "sprites/recipes/fruit_salad_2.svg"};
    std::vector<std::weak_ptr<engine::Texture>> pageTextures;
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        EXPECT_NE(std::find(onDemandFiles.begin(), onDemandFiles.end(),
                            (std::filesystem::path(COOKING_DEFAULT_CONTENT_DIR) / page).string()),
                  onDemandFiles.end());
        ASSERT_TRUE(f.content->GetAssets().Holds(page)) << "the level's configuration holds it";
        std::shared_ptr<engine::Texture> texture =
            f.content->GetAssets().Load<engine::Sprite>(page)->GetTexture();
        EXPECT_FALSE(texture->HasPixels()) << "waits in the cache";
        EXPECT_FALSE(uploaded.contains(texture.get())) << "not sent ahead";
        EXPECT_GT(texture->Width(), 0);
        pageTextures.push_back(texture);
    }
    EXPECT_EQ(onDemandFiles.size(), std::size(pages)) << "nothing the level's objects show waits";

    // Everything the level shows as it starts went to the screen ahead.
    int shown = 0;
    for (auto* renderer : f.world.ActiveScene().FindAll<engine::SpriteRenderer>(false)) {
        if (renderer->SpriteAsset().Id().empty() || !renderer->GetSprite()) continue;
        ++shown;
        EXPECT_TRUE(uploaded.contains(renderer->GetSprite()->GetTexture().get())) << renderer->Owner().Path();
    }
    EXPECT_GT(shown, 5);

    // The first draw of a page brings its picture back.
    std::shared_ptr<engine::Texture> first = pageTextures[0].lock();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->RestorePixels());
    EXPECT_EQ(first->GetPixels().size(), static_cast<size_t>(first->Width()) * first->Height());
    first.reset();

    loadAndWait("Level2");
    for (size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(pages[i]);
        EXPECT_FALSE(f.content->GetAssets().Holds(pages[i]));
        EXPECT_TRUE(pageTextures[i].expired());
    }
}

}  // namespace
}  // namespace leveltest
