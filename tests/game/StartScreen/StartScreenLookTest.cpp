// What the player sees while the game starts: from the very first frame the start screen with the game's
// title and a loading sign whose logo turns; the rest stands still. Its first frame waits for its pictures
// to be drawn, so they are few and small.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StartupFixture.h"
#include "engine/objects/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Text.h"
#include "game/StartScreen/StartScreenLoader.h"
#include "support/GameShot.h"

namespace {

using startuptest::StartupFixture;
using testsupport::TempFolder;

const std::string kStartScene = std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/StartScreen.scene.json";

std::string TextAt(const engine::Scene& scene, const std::string& path) {
    const engine::Object* object = scene.Find(path);
    if (!object || !object->ActiveInHierarchy()) return "(not shown)";
    const auto* text = object->GetComponent<engine::ui::Text>();
    return text ? text->GetText() : "(no text)";
}

TEST(StartScreenLook, TheFirstFrameShowsTheTitleAndTheLoadingSign) {
    const testsupport::Shot shot = testsupport::GameShot({"--frames", "1"});
    EXPECT_EQ(shot.scene, "StartScreen");
    ASSERT_EQ(shot.image.width, 1280);
    size_t black = 0;
    for (const engine::Rgba8& p : shot.image.pixels)
        black += p.r < 16 && p.g < 16 && p.b < 16;
    EXPECT_LT(black, shot.image.pixels.size() / 100) << "the first frame is mostly drawn";

    TempFolder data;
    StartupFixture game(data.Path());
    game.Start();
    game.world.RunFrames(1, startuptest::FrameStep);
    const engine::Scene& scene = game.world.ActiveScene();
    EXPECT_EQ(TextAt(scene, "Canvas/Title/Text"), "Cooking");
    EXPECT_EQ(TextAt(scene, "Canvas/Loading/Text"), "Loading…");
    const engine::Object* picture = scene.Find("Canvas/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->ActiveInHierarchy());
}

// The turning logo is the loading sign's, beside its text; the title and the picture stand still.
TEST(StartScreenLook, OnlyTheLoadingSignsLogoTurns) {
    TempFolder data;
    StartupFixture game(data.Path());  // the remote configuration never gets ready: the wait goes on
    game.Start();
    auto* loader = game.world.FindFirst<game::StartScreen::StartScreenLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->_logo);
    const engine::Scene& scene = game.world.ActiveScene();
    EXPECT_EQ(&loader->_logo->Owner(), scene.Find("Canvas/Loading/Logo"));
    game.RunSeconds(1.0f);
    EXPECT_EQ(game.ActiveScene(), "StartScreen");
    EXPECT_NEAR(loader->_logo->Owner().LocalEulerAngles().z, -60.0f, 0.01f);
    for (const char* still :
         {"Canvas/Title", "Canvas/Title/Text", "Canvas/Picture", "Canvas/Loading", "Canvas/Loading/Text"}) {
        const engine::Object* object = scene.Find(still);
        ASSERT_NE(object, nullptr) << still;
        EXPECT_EQ(object->EulerAngles().z, 0.0f) << still << " turns";
    }
}

// Every picture file the start scene names, drawn as the first frame draws it (at the art's own size).
std::vector<std::string> PicturesOf(const nlohmann::json& node) {
    std::vector<std::string> found;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const auto& [key, value] : j.items()) {
                if (key == "sprite" && value.is_string()) found.push_back(value.get<std::string>());
                visit(value);
            }
        } else if (j.is_array()) {
            for (const auto& item : j)
                visit(item);
        }
    };
    visit(node);
    return found;
}

TEST(StartScreenLook, ItsPicturesAreFewAndSmallSoItsFirstFrameComesAtOnce) {
    std::ifstream file(kStartScene);
    const std::vector<std::string> pictures = PicturesOf(nlohmann::json::parse(file));
    ASSERT_FALSE(pictures.empty());
    size_t pixels = 0;
    for (const std::string& picture : pictures) {
        const engine::Image drawn =
            engine::LoadImageFile(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/" + picture);
        pixels += drawn.pixels.size();
    }
    // A full-screen illustration alone is two million pixels; the start screen used to draw two and a half
    // million before it could show anything.
    constexpr size_t kMostPixels = 1'000'000;
    EXPECT_LE(pictures.size(), 6u);
    EXPECT_LE(pixels, kMostPixels);
}

}  // namespace
