// The demo kitchen rendered headless must match the stored picture. After an intended change of the
// demo or the renderer, write a new reference with COOKING_UPDATE_GOLDEN=1 and look at it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "app/DemoScene.h"
#include "engine/platform/App.h"
#include "engine/render/ImageFile.h"

namespace {

const std::string kGolden = COOKING_TEST_DATA_DIR "/golden/demo_640x360_frame60.png";

engine::Image RenderDemo(int frame) {
    engine::AppOptions o;
    o.headless = true;
    o.frames = frame;
    o.windowSize = {640, 360};
    o.screenshot = (std::filesystem::temp_directory_path() /
                    ("cooking-demo-" + std::to_string(getpid()) + "-" + std::to_string(frame) + ".png"))
                       .string();
    engine::App app(o);
    app.GetHooks().showStartScene = demo::ShowDemoScene;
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

}  // namespace
