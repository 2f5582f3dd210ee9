#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../StartScreen/StartupFixture.h"
#include "RecordExpectations.h"
#include "SaveFixture.h"
#include "engine/core/Base64.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"
#include "game/Settings/SettingsData.h"
#include "game/WalletService/ResourcesData.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using engine::Json;
using game::SaveLoad::AssembleSaveLoadService;
using game::SaveLoad::SaveEnvironment;
using testsupport::TempFolder;

// Builds a file whose encoding is right, so that a load can fail just on the shape of the value
// inside.
std::string AsBinaryFile(const Json& value) {
    return engine::Base64Encode(Json::to_cbor(value));
}

struct BadFile {
    const char* what;
    std::string contents;
};

class BadSaveFilesTest : public SaveFixture {
protected:
    // The error the service's load of the record raises; empty when it loaded one. What the game then
    // keeps is the start-up's business (see the start-up cases below).
    template <class TData>
    std::string LoadError(game::SaveLoad::Contracts::ISaveLoadService& service) {
        try {
            (void)Await(service.template LoadAsync<TData>());
            return {};
        } catch (const engine::Error& e) {
            return e.what();
        }
    }
};

TEST_F(BadSaveFilesTest, ADamagedDeviceFileFailsItsLoad) {
    fs::create_directories(folder.Path());
    auto service = AssembleSaveLoadService(SaveEnvironment{false, {}, folder.Path()});
    service->Save(SampleResources());
    const std::string good = ReadBytes(folder.Path() / "ResourcesData.data");

    const std::vector<BadFile> files = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2 / 4 * 4)},
        {"cut mid-group", good.substr(0, good.size() - 3)},
        {"not Base64", "coins: 150"},
        {"a JSON text", Json{{"Resources", {{"Coin", 150}}}}.dump()},
        {"Base64 of noise", "3q2+7w=="},
        {"a list", AsBinaryFile(Json::array({1, 2, 3}))},
        {"a balance that is text", AsBinaryFile(Json{{"Resources", {{"Coin", "lots"}}}})},
        {"an unknown resource", AsBinaryFile(Json{{"Resources", {{"Gems", 1}}}})},
        {"a transaction missing its shape", AsBinaryFile(Json{{"PendingTransactions", {7}}})},
        {"a reactive flag that is a number", AsBinaryFile(Json{{"IsHintActive", 1}})},
    };
    for (const BadFile& file : files) {
        WriteBytes(folder.Path() / "ResourcesData.data", file.contents);
        EXPECT_FALSE(LoadError<ResourcesData>(*service).empty()) << file.what << " loaded";
    }
}

TEST_F(BadSaveFilesTest, ADamagedEditorFileFailsItsLoadWithTheReason) {
    auto service = AssembleSaveLoadService(SaveEnvironment{true, folder.Path(), {}});
    const fs::path file = folder.Path() / "Saves" / "ProgressData.json";
    struct Case {
        BadFile file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {{"empty", ""}, "damaged"},
        {{"truncated", "{\"IsFirstLaunch\": false, \"Lev"}, "damaged"},
        {{"Base64", AsBinaryFile(Json{{"Level", 2}})}, "damaged"},
        {{"not UTF-8", "{\"LastDailyRewardDay\": \"\xFF\xFE\"}"}, "damaged"},
        // Everything before the bad member fits: the record must still not come half-filled.
        {{"wrong type", R"({"IsFirstLaunch": false, "Level": 5, "DailyRewardsTaken": "two"})"},
         "DailyRewardsTaken"},
        {{"wrong text", R"({"LastDailyRewardDay": ["2024"]})"}, "LastDailyRewardDay"},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.file.contents);
        const std::string error = LoadError<ProgressData>(*service);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file.what << ": " << error;
    }
}

// The start-up's own loads, over files that hold nothing (the binary form of a null record) or are
// damaged: the record in the holder stays the default it was made with, the game starts as for a new
// player for that record, and only a damaged file is an error.
TEST_F(BadSaveFilesTest, TheStartUpKeepsTheDefaultRecordWhenAFileHoldsNothingOrIsDamaged) {
    struct Case {
        const char* file;
        std::string contents;
        bool error;
    };
    const std::string null = "9g==";  // CBOR null, in Base64
    // The game's content with a first level of one object: the start-up is what is tried here.
    TempFolder contentCopy;
    const fs::path content = contentCopy.Path() / "content";
    fs::copy(COOKING_DEFAULT_CONTENT_DIR, content, fs::copy_options::recursive);
    contentCopy.Write("content/scenes/Level1.scene.json", R"({"objects": [{"name": "Level1"}]})");
    const std::vector<Case> cases = {
        {"ProgressData.data", null, false},
        {"TutorialData.data", null, false},
        {"ReviewData.data", null, false},
        {"SettingsData.data", null, false},
        {"CommunityData.data", null, false},
        {"ResourcesData.data", null, false},
        {"ResourcesData.data", "coins: 150", true},
        {"ProgressData.data", AsBinaryFile(Json::array({1, 2, 3})), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.error ? ", damaged" : ", null"));
        TempFolder data;
        data.Write(c.file, c.contents);
        engine::LogCapture log;
        startuptest::StartupFixture game(data.Path(), false, content);
        const game::SaveLoad::Data::SaveDataHolder defaults = game.Holder();
        game.Start();
        // Each frame that asks for a file waits for it, so half a second sees every record loaded; the
        // sequence then waits for the remote configuration, which is not ready yet.
        game.RunSeconds(0.5f);
        ASSERT_EQ(game.ActiveScene(), "StartScreen");
        const auto& holder = game.Holder();
        ASSERT_EQ(holder.ProgressData, defaults.ProgressData);
        ASSERT_EQ(holder.TutorialData, defaults.TutorialData);
        ASSERT_EQ(holder.ReviewData, defaults.ReviewData);
        ASSERT_EQ(holder.SettingsData, defaults.SettingsData);
        ASSERT_EQ(holder.CommunityData, defaults.CommunityData);
        ASSERT_EQ(holder.ResourcesData, defaults.ResourcesData);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Error while loading data of type"), c.error);

        game.gameAnalytics->remoteConfigsReady = true;
        game.CompleteAnalytics();
        ASSERT_TRUE(game.RunUntilScene("Level1"));
        EXPECT_EQ(holder.ResourcesData->Resources.at(game::WalletService::ResourceType::Coin), 0);
        EXPECT_TRUE(holder.SettingsData->Sound.Value());
        EXPECT_EQ(holder.ProgressData->Level, 0);
    }
}

TEST_F(BadSaveFilesTest, TheNextSaveReplacesADamagedFile) {
    fs::create_directories(folder.Path());
    auto service = AssembleSaveLoadService(SaveEnvironment{false, {}, folder.Path()});
    // The escape \x02 ends at the g, which is not a hexadecimal digit. A word that starts with a
    // to f would be read as part of the escape.
    WriteBytes(folder.Path() / "ProgressData.data", "\x01\x02garbage");
    // Saving must work whatever the old file holds, or one damaged file would keep the player's
    // progress from being stored again.
    service->Save(SampleProgress());
    ExpectSameProgress(*Await(service->LoadAsync<ProgressData>()), *SampleProgress());
}

}  // namespace
