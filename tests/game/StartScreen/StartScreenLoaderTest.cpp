/*
 * Runs the start-up from a data folder to the opened level and checks what it waited for, which
 * events it sent and what it saved. The usual path is to write records into a TempFolder, build a
 * StartupFixture on it, give the outside signals and run until a scene appears. The signals are
 * remoteConfigsReady, set before Start, and CompleteAnalytics, called after it; leaving one out is
 * how a test reaches a time limit. The folder outlives the fixture, so files can be read once the
 * writes are done, or a second fixture can start as the same player.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StartupFixture.h"
#include "engine/core/Log.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/Community/CommunityData.h"
#include "game/Levels/ProgressData.h"
#include "game/ReviewRequest/ReviewData.h"
#include "game/Settings/SettingsData.h"
#include "game/StartScreen/StartScreenLoader.h"
#include "game/Tutorials/Data/TutorialData.h"
#include "game/WalletService/ResourcesData.h"

namespace {

using game::Levels::ProgressData;
using startuptest::ReadAsOnDevice;
using startuptest::SaveAsOnDevice;
using startuptest::StartupFixture;
using testsupport::TempFolder;

// Taken from the loader, so the timing checks follow a change of the limit. The expected log lines
// below spell out 10 seconds and have to be changed by hand.
constexpr float Limit = game::StartScreen::StartScreenLoader::WaitLimitSeconds;

// A player who has started the game before (no first-launch wait) at the given level.
ProgressData ReturningPlayer(int level) {
    // The other fields keep their defaults, and the record is returned by value, so a test can
    // fill in more before saving it.
    ProgressData progress;
    progress.IsFirstLaunch = false;
    progress.Level = level;
    return progress;
}

// The content folder copied, with scenes for the second and third level beside the first.
std::filesystem::path ContentWithAllLevels(const TempFolder& folder) {
    auto content = folder.Path() / "content";
    // The copy has to come before the writes. In the other order it would find levels.asset.json
    // already there and throw, because this copy does not overwrite existing files.
    std::filesystem::copy(COOKING_DEFAULT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // One named object is enough for a scene here, as the tests only ask which scene is active.
    folder.Write("content/scenes/Level2.scene.json", R"({"objects": [{"name": "Level2"}]})");
    folder.Write("content/scenes/Level3.scene.json", R"({"objects": [{"name": "Level3"}]})");
    // The cases count on three levels, however many the game has.
    folder.Write("content/config/levels.asset.json",
                 R"({"type": "LevelsData", "fields": {"_levelsInOrder": ["Level1", "Level2", "Level3"]}})");
    return content;
}

TEST(StartUp, FreshInstallationKeepsEveryDefaultSendsFirstLaunchOnceAndOpensLevelZero) {
    TempFolder data;
    {
        StartupFixture game(data.Path());
        game.gameAnalytics->remoteConfigsReady = true;
        game.Start();
        // One second is far below the limit of ten, so still being on the start screen means a
        // wait and not a wait given up.
        game.RunSeconds(1.0f);
        EXPECT_EQ(game.ActiveScene(), "StartScreen") << "a first launch waits for analytics";
        EXPECT_EQ(game.DesignEvents("First_launch"), 0u);

        game.CompleteAnalytics();
        ASSERT_TRUE(game.RunUntilScene("Level1"));
        EXPECT_EQ(game.DesignEvents("First_launch"), 1u);
        // Runs on after the level has opened, to catch an event that is sent again late.
        game.RunSeconds(1.0f);
        EXPECT_EQ(game.DesignEvents("First_launch"), 1u) << "sent once";

        auto& holder = game.Holder();
        EXPECT_FALSE(holder.ProgressData->IsFirstLaunch);
        // A default record with one field changed. Comparing the whole JSON text shows at once if
        // the start-up touched another field.
        ProgressData expectedProgress;
        expectedProgress.IsFirstLaunch = false;
        EXPECT_EQ(startuptest::JsonOf(*holder.ProgressData), startuptest::JsonOf(expectedProgress));
        EXPECT_EQ(startuptest::JsonOf(*holder.TutorialData),
                  startuptest::JsonOf(game::Tutorials::TutorialData{}));
        EXPECT_EQ(startuptest::JsonOf(*holder.ReviewData),
                  startuptest::JsonOf(game::ReviewRequest::ReviewData{}));
        EXPECT_EQ(startuptest::JsonOf(*holder.SettingsData),
                  startuptest::JsonOf(game::Settings::SettingsData{}));
        EXPECT_EQ(startuptest::JsonOf(*holder.CommunityData),
                  startuptest::JsonOf(game::Community::CommunityData{}));
        // This record is checked by its parts, since the balances added by the wallet make it
        // differ from a default one.
        EXPECT_TRUE(holder.ResourcesData->PendingTransactions.empty());
        EXPECT_EQ(holder.ResourcesData->Resources.at(game::WalletService::ResourceType::Coin), 0)
            << "the wallet gave every type a balance";
    }
    // The world is gone, and with it the storage once its queued writes were done.
    auto saved = ReadAsOnDevice<ProgressData>(data, "ProgressData.data");
    EXPECT_FALSE(saved->IsFirstLaunch);
    EXPECT_EQ(saved->Level, 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "ResourcesData.data"));
}

TEST(StartUp, SecondStartSendsNoFirstLaunchAndDoesNotWaitForAnalytics) {
    TempFolder data;
    {
        // The first run ends with this block, so its record is on disk before the second fixture
        // reads the same folder.
        StartupFixture first(data.Path());
        first.gameAnalytics->remoteConfigsReady = true;
        first.Start();
        first.CompleteAnalytics();
        ASSERT_TRUE(first.RunUntilScene("Level1"));
    }
    StartupFixture second(data.Path());
    second.gameAnalytics->remoteConfigsReady = true;
    second.Start();
    // Analytics never comes up in this run: only a first launch would wait for it.
    ASSERT_TRUE(second.RunUntilScene("Level1"));
    // A wait for analytics would last until the limit of 10 seconds, so less than one second means
    // there was none.
    EXPECT_LT(second.SecondsRun(), 1.0);
    EXPECT_EQ(second.DesignEvents("First_launch"), 0u);
    EXPECT_FALSE(second.Holder().ProgressData->IsFirstLaunch);
}

TEST(StartUp, SavedLevelIndexOutsideTheCatalogueIsResetToZeroAndSaved) {
    struct Case {
        int saved;
        const char* scene;
        int expected;
        // Whether the start-up writes the record again, which it should do only if it had to
        // correct the index.
        bool saves;
    };
    // Three levels in the catalogue.
    TempFolder contentCopy;
    const auto content = ContentWithAllLevels(contentCopy);
    // With three levels the valid indices are 0 to 2. So 3 is the first one past the end, -1 the
    // first one below, and INT_MIN the far edge, while 2 is the last one that must be kept.
    for (Case c : {Case{3, "Level1", 0, true}, Case{4, "Level1", 0, true}, Case{-1, "Level1", 0, true},
                   Case{INT_MIN, "Level1", 0, true}, Case{0, "Level1", 0, false}, Case{1, "Level2", 1, false},
                   Case{2, "Level3", 2, false}}) {
        SCOPED_TRACE("saved level " + std::to_string(c.saved));
        TempFolder data;
        SaveAsOnDevice(data.Path(), ReturningPlayer(c.saved));
        // Capturing starts after SaveAsOnDevice, so the save that prepares the case cannot be
        // taken for one made by the start-up.
        engine::LogCapture log;
        {
            StartupFixture game(data.Path(), false, content);
            game.gameAnalytics->remoteConfigsReady = true;
            game.Start();
            ASSERT_TRUE(game.RunUntilScene(c.scene));
            EXPECT_EQ(game.Holder().ProgressData->Level, c.expected);
        }
        EXPECT_EQ(ReadAsOnDevice<ProgressData>(data, "ProgressData.data")->Level, c.expected);
        // The file cannot show a needless save, since it would hold the same index either way. The
        // log line can.
        EXPECT_EQ(log.Contains("Saving data of type \"ProgressData\""), c.saves);
    }
}

TEST(StartUp, DamagedSettingsDataIsLoggedAndKeepsSoundAndMusicOnWhileTheOtherRecordsLoad) {
    TempFolder data;
    ProgressData progress = ReturningPlayer(0);
    progress.DailyRewardsTaken = 4;
    SaveAsOnDevice(data.Path(), progress);
    game::ReviewRequest::ReviewData review;
    review.NeverShowRateUs = true;
    SaveAsOnDevice(data.Path(), review);
    // A good record with both switches off is written first and then overwritten with damaged
    // text. Finding both on afterwards means that the defaults were kept.
    game::Settings::SettingsData quiet;
    quiet.Sound.SetValue(false);
    quiet.Music.SetValue(false);
    SaveAsOnDevice(data.Path(), quiet);
    data.Write("SettingsData.data", "not the binary form at all");

    engine::LogCapture log;
    StartupFixture game(data.Path());
    game.gameAnalytics->remoteConfigsReady = true;
    game.Start();
    ASSERT_TRUE(game.RunUntilScene("Level1"));

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Error while loading data of type Settings.SettingsData: "));
    // Exactly one error, so the damaged record did not stop the loading of the others.
    EXPECT_EQ(log.Count("Error while loading data of type"), 1u);
    auto& holder = game.Holder();
    EXPECT_TRUE(holder.SettingsData->Sound.Value());
    EXPECT_TRUE(holder.SettingsData->Music.Value());
    EXPECT_EQ(holder.ProgressData->DailyRewardsTaken, 4);
    EXPECT_TRUE(holder.ReviewData->NeverShowRateUs);
}

TEST(StartUp, TutorialDataWithoutAMapLoadsAndGetsAnEmptyOne) {
    using game::Tutorials::TutorialType;
    struct Case {
        const char* name;
        engine::Json stored;
        size_t completed;
    };
    // A missing map and a null one must both end as an empty map, not as no map at all. The third
    // row, with one finished tutorial, shows that a stored map is kept and not replaced by an
    // empty one.
    for (const Case& c : {Case{"no map", engine::Json::object(), 0},
                          Case{"a null map", engine::Json{{"TutorialsCompleted", nullptr}}, 0},
                          Case{"a map", engine::Json{{"TutorialsCompleted", {{"Drag", true}}}}, 1}}) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        SaveAsOnDevice(data.Path(), ReturningPlayer(0));
        // Writes the value just as given, so the file can lack the map or hold null in its place.
        startuptest::WriteStoredValue(data, "TutorialData.data", c.stored);
        engine::LogCapture log;
        StartupFixture game(data.Path());
        game.gameAnalytics->remoteConfigsReady = true;
        game.Start();
        ASSERT_TRUE(game.RunUntilScene("Level1"));
        EXPECT_FALSE(log.Contains("Error while loading data")) << "the record loads, map or no map";
        // Must be an ASSERT: the next line looks into the optional, which is undefined behaviour
        // if it is empty.
        ASSERT_TRUE(game.Holder().TutorialData->TutorialsCompleted.has_value());
        EXPECT_EQ(game.Holder().TutorialData->TutorialsCompleted->size(), c.completed);
    }
}

TEST(StartUp, InTheEditorNothingWaitsForTheRemoteConfigurationAndNoLevelLoads) {
    TempFolder data;
    engine::LogCapture log;
    StartupFixture game(data.Path(), true);
    // remoteConfigsReady is left unset on purpose; on a device this start would have to sit out
    // the time limit.
    game.Start();
    game.CompleteAnalytics();
    // The sequence runs to its end without the remote configuration, well within the limit.
    ASSERT_TRUE(
        game.RunUntil([&] { return std::filesystem::exists(data.Path() / "Saves" / "ResourcesData.json"); }));
    EXPECT_LT(game.SecondsRun(), 1.0);
    // Runs past the limit as well, so that a hidden wait would have ended by now and shown itself
    // by its warning or by opening a level.
    game.RunSeconds(Limit + 1.0f);
    EXPECT_EQ(game.ActiveScene(), "StartScreen");
    EXPECT_EQ(game.DesignEvents("First_launch"), 1u);
    EXPECT_FALSE(log.Contains("remote configuration is not ready"));
    // The editor form went to the Saves folder, so the device form must not appear beside it.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "ResourcesData.data"));
}

TEST(StartUp, RemoteConfigurationThatNeverBecomesReadyIsGivenUpAfterTheTimeLimit) {
    TempFolder data;
    engine::LogCapture log;
    StartupFixture game(data.Path());
    game.Start();
    game.CompleteAnalytics();
    // Stops at 9.5 seconds, just short of the limit, to show that the wait is not given up early.
    game.RunSeconds(Limit - 0.5f);
    EXPECT_EQ(game.ActiveScene(), "StartScreen");
    EXPECT_FALSE(log.Contains("remote configuration is not ready"));

    ASSERT_TRUE(game.RunUntilScene("Level1"));
    // The 9.5 seconds above and the rest of the wait must come to about 10 in all, so the time
    // taken by the earlier steps does not add a second limit on top.
    EXPECT_NEAR(game.SecondsRun(), Limit, 0.1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "remote configuration is not ready after 10 seconds"));
    EXPECT_EQ(game.DesignEvents("First_launch"), 1u);
    auto& remote = game.world.ProjectContainer().Resolve<game::Analytics::AbTesting::RemoteConfigManager>();
    // With no configuration received, the manager has to answer with these fallback values, so the
    // game can go on without it.
    EXPECT_EQ(remote.InterstitialType(), game::Analytics::AbTesting::InterstitialType::LevelStart);
    EXPECT_EQ(remote.ProgressBarType(), game::Analytics::AbTesting::ProgressBarType::None);
}

TEST(StartUp, AnalyticsThatNeverComesUpIsGivenUpAndTheFirstLaunchIsLeftForALaterRun) {
    TempFolder data;
    engine::LogCapture log;
    {
        StartupFixture game(data.Path());
        // The remote configuration is ready, which leaves analytics as the only thing that can
        // hold up this start.
        game.gameAnalytics->remoteConfigsReady = true;
        game.Start();
        // A paused game must not stretch the limit: it counts real time.
        game.world.GetTime().SetTimeScale(0.0f);
        game.RunSeconds(Limit - 0.5f);
        EXPECT_EQ(game.ActiveScene(), "StartScreen");
        ASSERT_TRUE(game.RunUntilScene("Level1"));
        EXPECT_NEAR(game.SecondsRun(), Limit, 0.1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Analytics is not initialised after 10 seconds"));
        EXPECT_EQ(game.DesignEvents("First_launch"), 0u);
        // The flag stays set because the event was not sent. Clearing it here would lose the first
        // launch for good, as later runs would no longer send it.
        EXPECT_TRUE(game.Holder().ProgressData->IsFirstLaunch);
    }
    // No progress file at all, so the next run on this folder starts as a first launch again.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "ProgressData.data"));

    StartupFixture later(data.Path());
    later.gameAnalytics->remoteConfigsReady = true;
    later.Start();
    later.CompleteAnalytics();
    ASSERT_TRUE(later.RunUntilScene("Level1"));
    EXPECT_EQ(later.DesignEvents("First_launch"), 1u);
}

TEST(StartUp, LogoTurnsAtItsRateWhileTheSequenceWaits) {
    TempFolder data;
    StartupFixture game(data.Path());
    // Neither signal is given, so the start screen stays open for the whole test and the logo
    // keeps its object.
    game.Start();
    auto* loader = game.world.FindFirst<game::StartScreen::StartScreenLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->_logo);
    EXPECT_FLOAT_EQ(loader->_rotationSpeed, -60.0f);
    game.RunSeconds(0.5f);
    // A rate of -60 degrees per second over 0.5 seconds gives -30. The angle is expected as a
    // negative number, not wrapped round to 330.
    EXPECT_NEAR(loader->_logo->Owner().LocalEulerAngles().z, -30.0f, 0.01f);
    game.world.GetTime().SetTimeScale(0.0f);
    game.RunSeconds(0.5f);
    // At a time scale of 0 another half second adds nothing to the angle. The logo stops with the
    // game's clock, whereas the limit on the analytics wait runs on.
    EXPECT_NEAR(loader->_logo->Owner().LocalEulerAngles().z, -30.0f, 0.01f) << "scaled time";
}

TEST(StartUp, RecordRenamedByTypeForLoadErrors) {
    using game::StartScreen::RecordTypeFullName;
    // The leading game:: is dropped and the remaining :: becomes a dot, which gives the form that
    // the test of the damaged settings looks for in the log. A name without a scope comes back
    // unchanged.
    EXPECT_EQ(RecordTypeFullName("game::Settings::SettingsData"), "Settings.SettingsData");
    EXPECT_EQ(RecordTypeFullName("game::Tutorials::TutorialData"), "Tutorials.TutorialData");
    EXPECT_EQ(RecordTypeFullName("Plain"), "Plain");
}

}  // namespace
