// cooking-game as the executable runs it, in this process: the desktop device and SDK stand-ins, the
// content folder, a fresh data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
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

}  // namespace
