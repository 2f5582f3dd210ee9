// Sound sources and interface images name their clip and sprite by asset id in content files.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/objects/World.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ReadContext.h"
#include "engine/ui/Image.h"

namespace {

using engine::Json;

// The members are declared in the order they depend on each other: the catalogue is built on the
// world and the context on the catalogue.
class AssetFieldsTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Assets assets{world, COOKING_DEFAULT_CONTENT_DIR};
    engine::ContentReadContext context{assets};
};

TEST_F(AssetFieldsTest, ASoundSourceReadsItsClipByIdAndWritesTheIdBack) {
    engine::AudioSource source;
    engine::FromJson(Json::parse(R"({"clip": "sounds/coins.wav", "loop": true})"), source, context);
    ASSERT_NE(source.clip, nullptr);
    // Compares pointers, not contents: a second copy of the clip would fail.
    EXPECT_EQ(source.clip, assets.Load<engine::AudioClip>("sounds/coins.wav")) << "loaded once, shared";
    EXPECT_GT(source.clip->Length(), 0.0);
    EXPECT_EQ(engine::ToJson(source)["clip"], "sounds/coins.wav");

    // An explicit null clears the clip that was set before.
    engine::FromJson(Json::parse(R"({"clip": null})"), source, context);
    EXPECT_EQ(source.clip, nullptr);
    EXPECT_TRUE(engine::ToJson(source)["clip"].is_null());
    // This clip has a name but did not come from a content file, so it is written as null.
    source.clip = std::make_shared<engine::AudioClip>("made in code", 1.0);
    EXPECT_TRUE(engine::ToJson(source)["clip"].is_null()) << "no id to write";
}

TEST_F(AssetFieldsTest, AnImageReadsItsSpriteById) {
    engine::ui::Image image;
    engine::FromJson(Json::parse(R"({"sprite": "sprites/effects/coin.svg"})"), image, context);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->Rect().width, 128);
    EXPECT_EQ(engine::ToJson(image)["sprite"], "sprites/effects/coin.svg");
}

TEST_F(AssetFieldsTest, AMissingOrWrongAssetIsAFieldErrorNamingIt) {
    engine::AudioSource source;
    // In turn: a missing file, a part number on a sound file, a file of another asset type, and a
    // number where an id is expected.
    const char* bad[] = {R"({"clip": "sounds/none.wav"})", R"({"clip": "sounds/coins.wav#2"})",
                         R"({"clip": "sprites/effects/coin.svg"})", R"({"clip": 3})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::FromJson(Json::parse(text), source, context), engine::FieldError);
    }
    // A failed read leaves the field as it was.
    EXPECT_EQ(source.clip, nullptr);
}

// Content files give a component's type as text, so each of these names must be found in the
// registry.
TEST_F(AssetFieldsTest, TheSoundAndWidgetComponentsCanBeNamedInContent) {
    for (const char* name : {"AudioSource", "Canvas", "RectTransform", "Image", "Text"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr);
    }
}

}  // namespace
