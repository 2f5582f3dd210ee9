// The pictures a scene names are handed to the scene preparer before the scene is built: only those
// not loaded yet, so a picture the scene before it used too is neither drawn nor loaded again.
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Content.h"
#include "support/TempFolder.h"

namespace {

// Each picture its own colour: pictures of the same drawing share one cache entry.
std::string Square(const char* colour) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")") +
           colour + R"("/></svg>)";
}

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

struct ScenePictures : ::testing::Test {
    testsupport::TempFolder content;
    testsupport::TempFolder cache;
    engine::World world;
    std::unique_ptr<engine::Content> loader;
    std::vector<std::vector<std::string>> handed;  // what the preparer was given, load by load

    void SetUp() override {
        engine::PicturePreparer::Shared().SetCache(engine::PictureCache(cache.Path()));
        content.Write("sprites/shared.svg", Square("#c03020"));
        content.Write("sprites/own.svg", Square("#20c030"));
        content.Write("sprites/first-only.svg", Square("#2030c0"));
        content.Write("scenes/First.scene.json", SceneOf({"sprites/shared.svg", "sprites/first-only.svg"}));
        content.Write("scenes/Second.scene.json", SceneOf({"sprites/shared.svg", "sprites/own.svg"}));
        loader = std::make_unique<engine::Content>(world, content.Path());
        loader->SetScenePreparer([this](const std::vector<std::string>& files) {
            handed.push_back(files);
            engine::PicturePreparer::Shared().Prepare(files);
            return engine::Content::ScenePreparation{
                {}, [files] { engine::PicturePreparer::Shared().Drop(files); }};
        });
    }
    void TearDown() override {
        loader.reset();
        engine::PicturePreparer::Shared().SetCache(engine::PictureCache());
    }
    std::shared_ptr<engine::Texture> TextureOf(const std::string& object) {
        engine::Object* o = world.ActiveScene().Find(object);
        auto* renderer = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetTexture() : nullptr;
    }
    std::string Full(const char* file) { return (content.Path() / file).string(); }
};

TEST_F(ScenePictures, APictureUsedByTwoScenesInARowIsNotLoadedTwice) {
    const uint64_t before = engine::SvgRasterisations();
    loader->LoadScene("First");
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
    EXPECT_EQ(handed.back(), std::vector<std::string>{Full("sprites/first-only.svg")});
    ASSERT_NE(TextureOf("S1"), nullptr);
    EXPECT_EQ(TextureOf("S1")->Width(), 8);
}

}  // namespace
