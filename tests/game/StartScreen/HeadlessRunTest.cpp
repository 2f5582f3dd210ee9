// cooking-game as the executable runs it, in this process: the desktop device and SDK stand-ins, the
// content folder, a fresh data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/GameInstall.h"
#include "game/Levels/ProgressData.h"
#include "game/WalletService/ResourcesData.h"

namespace {

TEST(HeadlessRun, FromAnEmptyDataFolderEndsInTheFirstLevelWithBinarySaves) {
    testsupport::TempFolder data;
    const std::string folder = data.Path().string();
    std::vector<const char*> argv{"cooking-game", "--data-dir", folder.c_str(),
                                  "--headless",   "--frames",   "180"};
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_FALSE(parsed.exitCode);
    {
        engine::App app(parsed.options);
        app.GetHooks().installGame = game::InstallGame;
        app.GetHooks().showStartScene = game::ShowStartScene;
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(app.GetWorld().ActiveScene().Name(), "Level1");
    }
    auto progress = startuptest::ReadAsOnDevice<game::Levels::ProgressData>(data, "ProgressData.data");
    EXPECT_FALSE(progress->IsFirstLaunch);
    EXPECT_EQ(progress->Level, 0);
    auto resources =
        startuptest::ReadAsOnDevice<game::WalletService::ResourcesData>(data, "ResourcesData.data");
    EXPECT_EQ(resources->Resources.size(), 3u);
    EXPECT_FALSE(engine::Json::accept(data.Read("ProgressData.data")));
}

// A level opened from the command line still gets the start-up: without the wallet's start its coin
// counter and its end (which books the reward) would fail on the missing balance.
TEST(HeadlessRun, SceneFromTheCommandLineOpensAfterTheStartUpAndPlaysToItsEnd) {
    testsupport::TempFolder data;
    const std::string folder = data.Path().string();
    const std::string script = std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/Level1.solution";
    std::vector<const char*> argv{"cooking-game", "--data-dir",     folder.c_str(), "--headless", "--scene",
                                  "Level1",       "--input-script", script.c_str(), "--frames",   "1500"};
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_FALSE(parsed.exitCode);
    engine::LogCapture log;
    {
        engine::App app(parsed.options);
        app.GetHooks().installGame = game::InstallGame;
        app.GetHooks().showStartScene = game::ShowStartScene;
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(app.GetWorld().ActiveScene().Name(), "Level2");
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "no error line";
    auto resources =
        startuptest::ReadAsOnDevice<game::WalletService::ResourcesData>(data, "ResourcesData.data");
    EXPECT_EQ(resources->Resources.at(game::WalletService::ResourceType::Coin), 20);
}

}  // namespace
