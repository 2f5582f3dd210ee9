// Components of a level hold each other by weak handle: when one of them is freed before its holders
// (a designer deleting an object at run time, a scene torn down in another order), the holders see it
// gone instead of calling into freed memory. The sanitizer build runs these too.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/Log.h"

namespace leveltest {
namespace {

TEST(LevelHolders, AStepWhoseControllerWasFreedSaysSoInsteadOfCallingIt) {
    LevelFixture f;
    TestStep& step = f.AddStep(0);
    f.AddStep(1);
    f.Start();
    f.controller->Destroy();
    f.world.RunFrames(1);

    try {
        step.Finish();
        FAIL() << "expected an error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'Level/Step0' has no level controller"), std::string::npos)
            << e.what();
    }
}

TEST(LevelHolders, AStepWhoseInterfaceWasFreedStillTakesThePointer) {
    LevelFixture f;
    TestStep& step = f.AddStep(0);
    f.Start();
    f.gameUi->Destroy();
    f.world.RunFrames(1);

    step.OnPointerDown({});
    step.OnPointerUp({});
    EXPECT_EQ(step.downs, 1) << "no interface left to block the input";
    EXPECT_EQ(step.ups, 1);
}

TEST(LevelHolders, TheReloaderOutlivesTheMenuItListensTo) {
    LevelFixture f;
    f.AddStep(0);
    f.Start();
    auto& reloader = f.world.ActiveScene().GetContainer().Resolve<game::Levels::LevelReloader>();
    f.menu->Destroy();
    f.world.RunFrames(1);

    reloader.Reload();
    EXPECT_EQ(f.loader->loads, std::vector<std::string>{"LevelA"});
    EXPECT_EQ(f.audio->Count("StopAndClear"), 1u);
    engine::LogCapture log;
    f.world.ReplaceScene(f.world.NewScene("Next"));  // frees the reloader, which lets go of the menu
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace leveltest
