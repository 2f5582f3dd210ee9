// A level's pictures drawn ahead on worker threads: the scene waits for them with the current one
// running, and goes live with every sprite in place, none of them drawn in the frame that builds it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LevelSceneFixture.h"
#include "engine/objects/Scene.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

namespace leveltest {
namespace {

struct CacheFolder {
    // The pictures are drawn, not read from an earlier run.
    testsupport::TempFolder folder;
    CacheFolder() { engine::PicturePreparer::Shared().SetCache(engine::PictureCache(folder.Path())); }
    ~CacheFolder() { engine::PicturePreparer::Shared().SetCache(engine::PictureCache()); }
};

TEST(LevelPictures, ALevelWhosePicturesAreDrawnAheadGoesLiveWithEverySpriteSet) {
    CacheFolder cache;
    LevelSceneFixture f;
    f.world.ActiveScene().CreateObject("Before");
    bool released = false;
    std::vector<std::string> prepared;
    f.content->SetScenePreparer([&](const std::vector<std::string>& files) {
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
    for (int i = 0; i < 2000 && prepared.empty(); ++i) {
        f.world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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

}  // namespace
}  // namespace leveltest
