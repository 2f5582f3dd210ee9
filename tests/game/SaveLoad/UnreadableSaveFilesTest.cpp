// A record file the game cannot read is moved aside before anything can write the record's defaults
// over it: the player's coins stay on the disk for someone to bring back, and the log says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "engine/core/Base64.h"
#include "engine/core/JsonCodec.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"
#include "game/Settings/SettingsData.h"
#include "game/WalletService/ResourcesData.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using engine::Json;
using game::SaveLoad::AssembleSaveLoadService;
using game::SaveLoad::SaveEnvironment;
using game::WalletService::ResourcesData;
using game::WalletService::ResourceType;

// 500 coins beside a resource this version of the game does not know.
const Json kCoinsAndAnUnknownResource = {{"Resources", {{"Coin", 500}, {"Gems", 1}}}};

class UnreadableSaveFiles : public SaveFixture {
protected:
    std::shared_ptr<game::SaveLoad::Contracts::ISaveLoadService> Device() {
        return AssembleSaveLoadService(SaveEnvironment{false, {}, folder.Path()});
    }
    fs::path File(const std::string& name) const { return folder.Path() / name; }
    // The load's failure, empty when it loaded.
    template <class TData>
    std::string FailedLoad(game::SaveLoad::Contracts::ISaveLoadService& service) {
        try {
            (void)Await(service.template LoadAsync<TData>());
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    std::vector<std::string> Warnings(const engine::LogCapture& log) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning) lines.push_back(line.Full());
        return lines;
    }
};

TEST_F(UnreadableSaveFiles, TheFileIsKeptAsideAndTheNextSaveLeavesItAlone) {
    const std::string unreadable = engine::Base64Encode(Json::to_cbor(kCoinsAndAnUnknownResource));
    WriteBytes(File("ResourcesData.data"), unreadable);
    auto service = Device();
    engine::LogCapture log;

    EXPECT_FALSE(FailedLoad<ResourcesData>(*service).empty());

    EXPECT_FALSE(fs::exists(File("ResourcesData.data")));
    EXPECT_EQ(ReadBytes(File("ResourcesData.data.unreadable")), unreadable);
    const std::vector<std::string> warnings = Warnings(log);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"ResourcesData\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(File("ResourcesData.data.unreadable").string()), std::string::npos)
        << "says where the file went: " << warnings[0];

    // The record starts again from its defaults, and saving them writes over nothing the player had.
    service->Save(std::make_shared<ResourcesData>());
    EXPECT_TRUE(Await(service->LoadAsync<ResourcesData>())->Resources.empty());
    EXPECT_EQ(ReadBytes(File("ResourcesData.data.unreadable")), unreadable);
}

TEST_F(UnreadableSaveFiles, TheNewestThreeAreKept) {
    auto service = Device();
    std::vector<std::string> contents;
    for (int i = 0; i < 4; ++i) {
        contents.push_back("damaged " + std::to_string(i));
        WriteBytes(File("ProgressData.data"), contents.back());
        ASSERT_FALSE(FailedLoad<game::Levels::ProgressData>(*service).empty());
    }
    EXPECT_EQ(ReadBytes(File("ProgressData.data.unreadable")), contents[3]);
    EXPECT_EQ(ReadBytes(File("ProgressData.data.unreadable.1")), contents[2]);
    EXPECT_EQ(ReadBytes(File("ProgressData.data.unreadable.2")), contents[1]);
    EXPECT_FALSE(fs::exists(File("ProgressData.data.unreadable.3")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 3);
}

TEST_F(UnreadableSaveFiles, AnEditorFileIsKeptAsideBesideIt) {
    auto service = AssembleSaveLoadService(SaveEnvironment{true, folder.Path(), {}});
    const fs::path file = folder.Path() / "Saves" / "ProgressData.json";
    WriteBytes(file, R"({"Level": "three"})");
    EXPECT_FALSE(FailedLoad<game::Levels::ProgressData>(*service).empty());
    EXPECT_EQ(ReadBytes(fs::path(file.string() + ".unreadable")), R"({"Level": "three"})");
}

// Only a file whose text is not a record is moved: a good file, a missing one and a file the disk
// would not give (here a folder in the file's place) stay where they are.
TEST_F(UnreadableSaveFiles, WhatCanBeReadOrIsNotThereStaysInPlace) {
    auto service = Device();
    auto resources = std::make_shared<ResourcesData>();
    resources->Resources[ResourceType::Coin] = 500;
    service->Save(resources);
    engine::LogCapture log;
    EXPECT_EQ(Await(service->LoadAsync<ResourcesData>())->Resources.at(ResourceType::Coin), 500);
    EXPECT_FALSE(FailedLoad<game::Levels::ProgressData>(*service).empty()) << "no file";
    fs::create_directories(File("SettingsData.data"));
    EXPECT_FALSE(FailedLoad<game::Settings::SettingsData>(*service).empty()) << "a folder";

    EXPECT_TRUE(fs::is_regular_file(File("ResourcesData.data")));
    EXPECT_TRUE(fs::is_directory(File("SettingsData.data")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    EXPECT_TRUE(Warnings(log).empty());
}

}  // namespace
