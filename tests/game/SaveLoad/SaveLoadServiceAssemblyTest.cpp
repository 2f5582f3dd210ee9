/*
 * Builds the complete save service for two environments and inspects the files it leaves. The
 * device setup writes Base64 text around CBOR into the persistent folder; the editor setup writes
 * JSON into "Saves" under the project data folder. Each test picks an environment, saves through
 * the service, then decodes the raw files itself, so a matching pair of mistakes in saving and
 * loading cannot hide. Folder handling differs as well: the editor's folder is created at
 * assembly, the device's must already exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "SampleRecords.h"
#include "SaveFixture.h"
#include "engine/core/Base64.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using game::SaveLoad::AssembleSaveLoadService;
using game::SaveLoad::SaveEnvironment;

class SaveLoadServiceAssemblyTest : public SaveFixture {
protected:
    // These are only paths; the fixture creates neither folder. Tests that need the persistent one
    // make it themselves, and others rely on its absence.
    fs::path projectData = folder.Path() / "Assets";
    fs::path persistent = folder.Path() / "persistent";
    // The first member selects the editor setup; both folders are passed in either case, so a test
    // can notice writes to the wrong one.
    SaveEnvironment Device() const { return {false, projectData, persistent}; }
    SaveEnvironment Editor() const { return {true, projectData, persistent}; }

    // Saves default records, one call per type, since the key follows from the record's static
    // type. The SettingsData checks below therefore expect Sound and Music both true.
    static void SaveAll(game::SaveLoad::Contracts::ISaveLoadService& service) {
        game::SaveLoad::Data::SaveDataHolder holder;
        service.Save(holder.ProgressData);
        service.Save(holder.TutorialData);
        service.Save(holder.ReviewData);
        service.Save(holder.SettingsData);
        service.Save(holder.CommunityData);
        service.Save(holder.ResourcesData);
    }
    // A set makes the comparison independent of directory order, and comparing whole sets also
    // catches unexpected extra files.
    static std::set<std::string> FileNames(const fs::path& in) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(in))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(SaveLoadServiceAssemblyTest, OnTheDeviceEachRecordIsABase64DataFileInThePersistentFolder) {
    fs::create_directories(persistent);
    auto service = AssembleSaveLoadService(Device());
    SaveAll(*service);
    EXPECT_EQ(FileNames(persistent),
              (std::set<std::string>{"ProgressData.data", "TutorialData.data", "ReviewData.data",
                                     "SettingsData.data", "CommunityData.data", "ResourcesData.data"}));
    EXPECT_FALSE(fs::exists(projectData)) << "the editor's folder is left alone";
    for (const std::string& name : FileNames(persistent)) {
        // Undoes the two layers in reverse: Base64 to bytes, then CBOR to an object. A file in any
        // other form throws here.
        engine::Json stored = engine::Json::from_cbor(engine::Base64Decode(ReadBytes(persistent / name)));
        EXPECT_TRUE(stored.is_object()) << name;
        EXPECT_FALSE(stored.contains("Version")) << name;
    }
    std::string text = ReadBytes(persistent / "SettingsData.data");
    // Whole-object equality: a third stored member would fail this as surely as a wrong value.
    EXPECT_EQ(engine::Json::from_cbor(engine::Base64Decode(text)),
              (engine::Json{{"Sound", true}, {"Music", true}}));
}

TEST_F(SaveLoadServiceAssemblyTest, InTheEditorEachRecordIsAJsonFileInTheCreatedSavesFolder) {
    auto service = AssembleSaveLoadService(Editor());
    fs::path saves = projectData / "Saves";
    ASSERT_TRUE(fs::is_directory(saves)) << "created at assembly";
    SaveAll(*service);
    EXPECT_EQ(FileNames(saves),
              (std::set<std::string>{"ProgressData.json", "TutorialData.json", "ReviewData.json",
                                     "SettingsData.json", "CommunityData.json", "ResourcesData.json"}));
    // Saves must be the only entry, so nothing is written beside it in the project folder.
    EXPECT_EQ(FileNames(projectData), (std::set<std::string>{"Saves"}));
    for (const std::string& name : FileNames(saves))
        EXPECT_FALSE(engine::Json::parse(ReadBytes(saves / name)).contains("Version")) << name;
    EXPECT_EQ(engine::Json::parse(ReadBytes(saves / "SettingsData.json")),
              (engine::Json{{"Sound", true}, {"Music", true}}));
    EXPECT_FALSE(fs::exists(persistent));
}

TEST_F(SaveLoadServiceAssemblyTest, AMissingDeviceFolderIsAnErrorThatNamesIt) {
    // Assembly itself succeeds without the folder; the error comes with the first save, while an
    // existence check just answers false.
    auto service = AssembleSaveLoadService(Device());
    EXPECT_FALSE(Await(service->ExistsAsync<ProgressData>()));
    try {
        service->Save(SampleProgress());
        FAIL() << "saved into a missing folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), persistent);
        EXPECT_NE(std::string(e.what()).find(persistent.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(persistent)) << "the platform's folder is never created by the game";
}

TEST_F(SaveLoadServiceAssemblyTest, FilesAreUtf8WithoutAByteOrderMarkAndAMarkIsHonouredOnRead) {
    auto service = AssembleSaveLoadService(Editor());
    auto resources = SampleResources();
    const std::string text = "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x8D\xB0";  // two-, three- and four-byte forms
    // This member holds free text, so it can carry characters outside ASCII through the whole save
    // path.
    resources->NextFreeClaimDateTime[ResourceType::Coin] = text;
    service->Save(resources);
    std::string bytes = ReadBytes(projectData / "Saves" / "ResourcesData.json");
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(bytes.find(text), std::string::npos) << "stored as UTF-8, not escaped: " << bytes;

    // Puts a mark before the otherwise unchanged file, as another program might on saving it. The
    // load must skip it before parsing.
    WriteBytes(projectData / "Saves" / "ResourcesData.json", "\xEF\xBB\xBF" + bytes);
    EXPECT_EQ(Await(service->LoadAsync<ResourcesData>())->NextFreeClaimDateTime[ResourceType::Coin], text);

    fs::create_directories(persistent);
    auto device = AssembleSaveLoadService(Device());
    device->Save(SampleReview());
    std::string base64 = ReadBytes(persistent / "ReviewData.data");
    // The same for the device form, where the mark's three bytes are not Base64 characters and
    // must be gone before decoding. The 4 expected below comes from SampleReview.
    WriteBytes(persistent / "ReviewData.data", "\xEF\xBB\xBF" + base64);
    EXPECT_EQ(Await(device->LoadAsync<ReviewData>())->PopupLastShownLevel, 4);
}

}  // namespace
