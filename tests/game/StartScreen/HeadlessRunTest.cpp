// cooking-game as the executable runs it, in this process: the desktop device and SDK stand-ins, the
// content folder, a fresh data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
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
// counter and its end (which books the reward) would fail on the missing balance. It is played as the
// level in play, whatever the save said: the level after it comes next, and the save points there.
TEST(HeadlessRun, SceneFromTheCommandLineOpensAfterTheStartUpAndPlaysToItsEnd) {
    testsupport::TempFolder data;
    const std::string folder = data.Path().string();
    const std::string script = std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/Level3.solution";
    std::vector<const char*> argv{"cooking-game", "--data-dir",     folder.c_str(), "--headless", "--scene",
                                  "Level3",       "--input-script", script.c_str(), "--frames",   "1500"};
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_FALSE(parsed.exitCode);
    engine::LogCapture log;
    {
        engine::App app(parsed.options);
        app.GetHooks().installGame = game::InstallGame;
        app.GetHooks().showStartScene = game::ShowStartScene;
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(app.GetWorld().ActiveScene().Name(), "Level4");
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "no error line";
    EXPECT_EQ(startuptest::ReadAsOnDevice<game::Levels::ProgressData>(data, "ProgressData.data")->Level, 3);
    auto resources =
        startuptest::ReadAsOnDevice<game::WalletService::ResourcesData>(data, "ResourcesData.data");
    EXPECT_EQ(resources->Resources.at(game::WalletService::ResourceType::Coin), 20);
}

// A solution that gives up halfway: the run ends with the level unfinished and the log says where it
// stood. A solution that plays the dish but leaves the reward: the level ended, so the log is quiet,
// and --waiting-tasks prints the end of the level still waiting for the player's choice.
TEST(HeadlessRun, ARunThatStopsShortSaysWhereTheLevelStoodAndWhatWasStillWaiting) {
    testsupport::TempFolder data;
    const std::string folder = data.Path().string();
    std::vector<std::string> solution;
    std::ifstream in(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/Level1.solution");
    for (std::string line; std::getline(in, line);)
        solution.push_back(line);
    ASSERT_GT(solution.size(), 8u);
    std::string halfway, withoutReward;
    for (size_t i = 0; i < 8; ++i)
        halfway += solution[i] + "\n";
    for (size_t i = 0; i + 1 < solution.size(); ++i)  // the last line takes the reward
        withoutReward += solution[i] + "\n";
    data.Write("halfway.solution", halfway);
    data.Write("no-reward.solution", withoutReward);
    struct Case {
        const char* script;
        std::string logged;  // empty: no report
        std::string printed;
    };
    for (const Case& c :
         {Case{"halfway.solution", "Level 'Level1' did not reach its end, at step 0 of ", "task"},
          Case{"no-reward.solution", "",
               "'EndLevel' of component CookingGameController on 'Level', for a condition to hold"}}) {
        SCOPED_TRACE(c.script);
        const std::string script = (data.Path() / c.script).string();
        std::vector<const char*> argv{"cooking-game", "--data-dir", folder.c_str(),   "--headless",
                                      "--scene",      "Level1",     "--input-script", script.c_str(),
                                      "--frames",     "1500",       "--waiting-tasks"};
        engine::ParsedCommandLine parsed =
            engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(parsed.exitCode);
        engine::LogCapture log;
        std::ostringstream out;
        {
            engine::App app(parsed.options);
            app.GetHooks().installGame = game::InstallGame;
            app.GetHooks().showStartScene = game::ShowStartScene;
            std::streambuf* console = std::cout.rdbuf(out.rdbuf());
            app.Run();
            std::cout.rdbuf(console);
        }
        if (c.logged.empty()) {
            EXPECT_FALSE(log.Contains("did not reach its end"));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        }
        EXPECT_NE(out.str().find(c.printed), std::string::npos) << out.str();
    }
}

}  // namespace
