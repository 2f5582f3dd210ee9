// The demo kitchen (content/scenes/Demo.scene.json) rendered headless must match the stored picture.
// After an intended change of the demo or the renderer, write a new reference with
// COOKING_UPDATE_GOLDEN=1 and look at it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/DemoComponents.h"
#include "app/DemoScene.h"
#include "engine/objects/Object.h"
#include "engine/platform/App.h"
#include "engine/render/ImageFile.h"

namespace {

const std::string kGolden = COOKING_TEST_DATA_DIR "/golden/demo_640x360_frame60.png";

engine::AppOptions DemoOptions(int frames) {
    engine::AppOptions o;
    o.headless = true;
    o.frames = frames;
    o.windowSize = {640, 360};
    o.scene = demo::kSceneName;
    return o;
}

engine::Image RenderDemo(int frame) {
    engine::AppOptions o = DemoOptions(frame);
    o.screenshot = (std::filesystem::temp_directory_path() /
                    ("cooking-demo-" + std::to_string(getpid()) + "-" + std::to_string(frame) + ".png"))
                       .string();
    engine::App app(o);
    EXPECT_EQ(app.Run(), 0);
    engine::Image shot = engine::LoadImageFile(o.screenshot);
    std::filesystem::remove(o.screenshot);
    return shot;
}

TEST(DemoGolden, FrameSixtyMatchesTheReference) {
    engine::Image frame = RenderDemo(60);  // one second in: the salad is half revealed
    if (std::getenv("COOKING_UPDATE_GOLDEN")) {
        engine::SavePng(frame, kGolden);
        GTEST_SKIP() << "reference written to " << kGolden;
    }
    ASSERT_TRUE(std::filesystem::exists(kGolden)) << "no reference; run once with COOKING_UPDATE_GOLDEN=1";
    engine::Image golden = engine::LoadImageFile(kGolden);
    // Small rounding differences between builds are allowed; a moved or missing sprite is not.
    EXPECT_LT(engine::DifferingPixelShare(frame, golden, 6), 0.002);
}

TEST(DemoGolden, TheSceneMovesBetweenFrames) {
    // Guards the golden test itself: a frozen or empty picture would match too easily.
    engine::Image early = RenderDemo(10);
    engine::Image later = RenderDemo(30);
    EXPECT_GT(engine::DifferingPixelShare(early, later, 6), 0.005);
    EXPECT_LT(engine::DifferingPixelShare(early, later, 6), 0.2);
}

// The demo's banana follows a drag and its button counts clicks, played by a script as a player would.
TEST(DemoScene, TheBananaDragsAndTheButtonCounts) {
    const auto script =
        std::filesystem::temp_directory_path() / ("cooking-demo-" + std::to_string(getpid()) + ".input");
    {
        std::ofstream out(script);
        out << "drag Banana 320 100 0.2\nclick Canvas/ClickButton\nclick Canvas/ClickButton\n";
    }
    engine::AppOptions o = DemoOptions(40);
    o.inputScript = script.string();
    engine::App app(o);
    EXPECT_EQ(app.Run(), 0);
    std::filesystem::remove(script);
    engine::Scene& scene = app.GetWorld().ActiveScene();
    // 320 100 is 80 px above the middle of the 640x360 screen: (0, 80 * 10.8 / 360) in the world.
    engine::Object* banana = scene.Find("Banana");
    ASSERT_NE(banana, nullptr);
    EXPECT_NEAR(banana->Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(banana->Position().y, 2.4f, 0.05f);
    EXPECT_EQ(scene.Find("Canvas")->GetComponent<demo::ClickCounter>()->Clicks(), 2);
    EXPECT_EQ(scene.Find("Canvas/Counter")->GetComponent<engine::ui::Text>()->GetText(), "Clicks: 2");
}

}  // namespace
