/*
 * Writes broken save files and checks that loading them fails with an error while the default
 * record stays as it was. A test assembles the service for a device (Base64 of CBOR) or for the
 * editor (JSON text), puts bad contents where the service keeps its record, and loads over a fresh
 * holder. The file has to be written before each load, and a final test saves over a damaged file
 * and reads it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordExpectations.h"
#include "SaveFixture.h"
#include "engine/core/Base64.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using engine::Json;
using game::SaveLoad::AssembleSaveLoadService;
using game::SaveLoad::SaveEnvironment;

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
    // Loads the record the way the start-up does: a failed load keeps the record that was there.
    template <class TData>
    std::string LoadInto(game::SaveLoad::Contracts::ISaveLoadService& service, std::shared_ptr<TData>& slot) {
        // Returns the error text, or an empty string when nothing was thrown. A null record also
        // gives an empty string and leaves the slot alone, so empty does not prove that a record
        // was loaded. Exceptions other than engine::Error pass through and fail the test.
        try {
            std::shared_ptr<TData> loaded = Await(service.template LoadAsync<TData>());
            if (loaded) slot = loaded;
            return {};
        } catch (const engine::Error& e) {
            return e.what();
        }
    }
};

TEST_F(BadSaveFilesTest, ADamagedDeviceFileFailsItsLoadAndTheDefaultsStay) {
    fs::create_directories(folder.Path());
    auto service = AssembleSaveLoadService(SaveEnvironment{false, {}, folder.Path()});
    service->Save(SampleResources());
    // A file the service wrote itself, so the shortened versions below start from contents that
    // are valid in full.
    const std::string good = ReadBytes(folder.Path() / "ResourcesData.data");

    // The truncated case rounds half the length down to a multiple of 4, for example 100 / 2 / 4 *
    // 4 = 48, so the Base64 groups stay whole and the data inside ends early. Taking off 3
    // characters breaks a group instead. The entries made with AsBinaryFile decode well and are
    // wrong in shape or type.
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
        game::SaveLoad::Data::SaveDataHolder holder;
        auto defaults = holder.ResourcesData;
        std::string error = LoadInto(*service, holder.ResourcesData);
        EXPECT_FALSE(error.empty()) << file.what << " loaded";
        // Compares the pointers: the holder must still have the very object it started with.
        EXPECT_EQ(holder.ResourcesData, defaults) << file.what;
        // The same object could still have been changed in place, so its contents are checked as
        // well.
        EXPECT_TRUE(holder.ResourcesData->Resources.empty()) << file.what;
    }
}

TEST_F(BadSaveFilesTest, ADamagedEditorFileFailsItsLoadWithTheReason) {
    auto service = AssembleSaveLoadService(SaveEnvironment{true, folder.Path(), {}});
    const fs::path file = folder.Path() / "Saves" / "ProgressData.json";
    struct Case {
        BadFile file;
        const char* reason;
    };
    // Contents that cannot be read as JSON are reported as damaged, and that includes the device
    // format. Valid JSON with a wrong type must name the member at fault instead.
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
        game::SaveLoad::Data::SaveDataHolder holder;
        auto defaults = holder.ProgressData;
        std::string error = LoadInto(*service, holder.ProgressData);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file.what << ": " << error;
        EXPECT_EQ(holder.ProgressData, defaults) << c.file.what;
        EXPECT_TRUE(holder.ProgressData->IsFirstLaunch) << c.file.what;
        // The case with the wrong type holds Level 5 and a false IsFirstLaunch ahead of the bad
        // member. Finding 0 and true here shows that neither value leaked into the record.
        EXPECT_EQ(holder.ProgressData->Level, 0) << c.file.what;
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
