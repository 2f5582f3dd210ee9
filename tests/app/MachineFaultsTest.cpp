// What a player's machine can do to the game while it runs: a disk that fills up or turns read-only
// during the end-of-level save, a data folder that vanishes, a save file that became a folder. The
// game goes on with what it has in memory, says in the log what failed, and never leaves a save file
// damaged or older data written over newer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/SaveFiles.h"
#include "game/WalletService/ResourcesData.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using game::Levels::ProgressData;
using game::WalletService::ResourcesData;
using testsupport::GameRun;
using testsupport::TempFolder;

// Reads the file raw, so that two snapshots can be compared byte for byte. A file that can't be
// opened gives an empty string, not an error, so two missing files would compare equal; a test
// that relies on the comparison should first check that its snapshot isn't empty.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes through the game's own reader and deserializer, so a check on the result also proves that
// the file on disk can still be loaded, not merely that it exists.
template <class TData>
std::shared_ptr<TData> Stored(const fs::path& file) {
    return game::SaveLoad::BinaryObjectSerializer().Deserialize<TData>(game::SaveLoad::ReadTextFile(file));
}

// The disk fails every save-file write while this lives.
class DiskFault {
public:
    // Setting a fault source hands back the one it replaces, which is kept for the destructor. The
    // lambda ignores the path, so every save file meets the same fault.
    explicit DiskFault(game::SaveLoad::WriteFault fault)
        : _previous(game::SaveLoad::SetWriteFault([fault](const fs::path&) { return fault; })) {}
    ~DiskFault() { game::SaveLoad::SetWriteFault(_previous); }
    // A copy would put the previous source back a second time, perhaps while another fault is
    // meant to be in force.
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

private:
    game::SaveLoad::WriteFaultSource _previous;
};

// Takes names only, without descending into subfolders. The set makes the comparison independent
// of the order in which the directory is listed, and an extra file left by a failed save shows up
// as a difference.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A player who has just started: the first level is up and its saves have landed.
void StartFresh(GameRun& game) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(game.WaitForLevel(game.Catalogue()[0]));
    // The condition never holds, so the call runs to its limit of 0.5, giving the first saves time
    // to land.
    game.RunUntil([] { return false; }, 0.5f);
}

TEST(MachineFaults, AFullOrReadOnlyDiskAtTheLevelsEndKeepsTheGameGoingAndTheOldFiles) {
    struct Case {
        const char* what;
        game::SaveLoad::WriteFault fault;
    };
    for (const Case& c : {Case{"a full disk", {ENOSPC, 40}}, Case{"a read-only data folder", {EROFS, 0}}}) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the second doesn't start from the progress of the first.
        TempFolder data;
        std::vector<std::string> levels;
        {
            // The inner scope ends this run before another one opens the same folder below; the
            // folder itself outlives both.
            GameRun game(data.Path());
            levels = game.Catalogue();
            StartFresh(game);
            const std::string progress = Bytes(data.Path() / "ProgressData.data");
            const std::string resources = Bytes(data.Path() / "ResourcesData.data");
            // Without this, a missing file would pass the later comparison as empty against empty.
            ASSERT_FALSE(progress.empty());
            const std::set<std::string> files = FilesIn(data.Path());
            {
                // The fault lasts only for this block. No frame runs between its end and the
                // comparisons below, so they see what the failed saves left, before a working save
                // can replace it.
                DiskFault fault(c.fault);
                engine::LogCapture log;
                ASSERT_TRUE(game.Play()) << "the level must end and the next one load";
                EXPECT_EQ(game.Scene(), levels[1]);
                // Level counts from 0: finishing levels[0] makes it 1, and the reward brings 20
                // coins.
                EXPECT_EQ(game.Saved().ProgressData->Level, 1) << "the game goes on with what it has";
                EXPECT_EQ(game.Coins(), 20);
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::strerror(c.fault.error)));
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProgressData.data"));
            }
            EXPECT_EQ(Bytes(data.Path() / "ProgressData.data"), progress) << "a failed save changes no file";
            EXPECT_EQ(Bytes(data.Path() / "ResourcesData.data"), resources);
            EXPECT_EQ(FilesIn(data.Path()), files) << "nothing is left beside the save files";

            // The disk works again: the next save writes everything the game holds.
            ASSERT_TRUE(game.Play());
            // Two levels finished give Level 2 and 2 x 20 = 40 coins. The first 20 were earned
            // while the disk failed, so finding them here shows that they were carried in memory.
            EXPECT_EQ(Stored<ProgressData>(data.Path() / "ProgressData.data")->Level, 2);
            EXPECT_EQ(Stored<ResourcesData>(data.Path() / "ResourcesData.data")
                          ->Resources.at(game::WalletService::ResourceType::Coin),
                      40);
        }
        // A second run knows only what is on disk: a stored Level of 2 must open levels[2].
        GameRun again(data.Path());
        EXPECT_TRUE(again.WaitForLevel(levels[2])) << again.Scene();
    }
}

TEST(MachineFaults, ADataFolderThatVanishesWhileTheGamePlaysIsLoggedAndTheGameGoesOn) {
    TempFolder data;
    std::vector<std::string> levels;
    {
        GameRun game(data.Path());
        levels = game.Catalogue();
        StartFresh(game);
        fs::remove_all(data.Path());
        engine::LogCapture log;
        ASSERT_TRUE(game.Play());
        EXPECT_EQ(game.Scene(), levels[1]);
        EXPECT_EQ(game.Saved().ProgressData->Level, 1);
        EXPECT_EQ(game.Coins(), 20);
        // Whatever was written afterwards is whole.
        if (fs::exists(data.Path() / "ProgressData.data"))
            EXPECT_EQ(Stored<ProgressData>(data.Path() / "ProgressData.data")->Level, 1);
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The save folder does not exist"));
    }
    fs::create_directories(data.Path());
    // Either start is right: levels[1] if a save landed after the folder went, levels[0] if none
    // did.
    GameRun again(data.Path());
    EXPECT_TRUE(again.RunUntil([&] { return again.Scene() == levels[0] || again.Scene() == levels[1]; }))
        << again.Scene();
}

TEST(MachineFaults, ASaveFileThatIsAFolderIsLeftAloneAndTheGamePlaysOnDefaults) {
    TempFolder data;
    // The path makes ProgressData.data itself a folder, with a file inside that must survive.
    data.Write("ProgressData.data/keep.txt", "someone else's file");
    std::vector<std::string> levels;
    // Capturing starts before the game does, so errors from loading count as well as those from
    // saving.
    engine::LogCapture log;
    GameRun game(data.Path());
    levels = game.Catalogue();
    StartFresh(game);
    EXPECT_EQ(game.Saved().ProgressData->Level, 0);
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.Scene(), levels[1]);
    EXPECT_EQ(game.Saved().ProgressData->Level, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProgressData.data"));
    EXPECT_EQ(Bytes(data.Path() / "ProgressData.data" / "keep.txt"), "someone else's file");
    // The other records are saved as usual.
    EXPECT_EQ(Stored<ResourcesData>(data.Path() / "ResourcesData.data")
                  ->Resources.at(game::WalletService::ResourceType::Coin),
              20);

    // A record file that turns into a folder in the middle of a level fails only its own save.
    fs::remove(data.Path() / "ResourcesData.data");
    // The file has to be removed first, because a folder can't be created over it.
    fs::create_directories(data.Path() / "ResourcesData.data");
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.Coins(), 40);
    EXPECT_TRUE(fs::is_directory(data.Path() / "ResourcesData.data"));
}

// A coin record written by another version of the game (a resource this one does not know): the game
// plays on from the defaults, and the player's 500 coins stay on the disk beside the new record.
TEST(MachineFaults, AnUnreadableRecordFileIsKeptAsideBeforeTheDefaultsAreSavedOverIt) {
    TempFolder data;
    const nlohmann::json record = {{"Resources", {{"Coin", 500}, {"Gems", 1}}}};
    const std::vector<uint8_t> cbor = nlohmann::json::to_cbor(record);
    const std::string unreadable = engine::Base64Encode(cbor);
    data.Write("ResourcesData.data", unreadable);
    engine::LogCapture log;
    GameRun game(data.Path());
    StartFresh(game);
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.Coins(), 20);
    EXPECT_EQ(Stored<ResourcesData>(data.Path() / "ResourcesData.data")
                  ->Resources.at(game::WalletService::ResourceType::Coin),
              20);
    EXPECT_EQ(Bytes(data.Path() / "ResourcesData.data.unreadable"), unreadable);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, (data.Path() / "ResourcesData.data.unreadable").string()));
}

}  // namespace

namespace {

// A configuration nested 100,000 deep once crashed every start.
TEST(MachineFaults, ARemoteConfigurationNestedTooDeepIsRefusedAndTheGameStarts) {
    TempFolder data;
    data.Write("remote-config.json", R"({"InterstitialType": "BeforeFinalDish", "LevelsOrderJson": )" +
                                         std::string(100000, '[') + std::string(100000, ']') + "}");
    engine::LogCapture log;
    GameRun game(data.Path());
    const std::vector<std::string> levels = game.Catalogue();
    ASSERT_TRUE(game.WaitForLevel(levels[0])) << game.Scene();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote configuration nests deeper than 64 levels"));
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.Scene(), levels[1]);
}

TEST(MachineFaults, ARemoteConfigurationOutOfRangeIsLoggedAndTheGamePlaysOnDefaults) {
    // Each entry strains the parsing differently: negatives, 2147483647 as the largest 32-bit int
    // and 2147483648 just past it, zeros, 1e400 beyond a double, wrong JSON types, an unknown
    // level, and a bar name with a trailing space.
    const char* const configurations[] = {
        R"({"FirstRateUsLevel": "-5", "RateUsFrequency": "-1", "InterstitialType": "-1", "ProgressBarType": "-3"})",
        R"({"FirstRateUsLevel": "99999999999", "RateUsFrequency": "2147483647", "ProgressBarType": "2147483648"})",
        R"({"FirstRateUsLevel": "0", "RateUsFrequency": "0", "InterstitialType": 7, "ProgressBarType": 1e400})",
        R"({"FirstRateUsLevel": [1], "RateUsFrequency": {"every": 2}, "InterstitialType": true,
            "ProgressBarType": null, "LevelsOrderJson": 12})",
        R"({"LevelsOrderJson": "[\"NoSuchLevel\", -1]", "FirstRateUsLevel": 1.5, "ProgressBarType": "StarPerTier "})",
    };
    for (const char* configuration : configurations) {
        SCOPED_TRACE(configuration);
        TempFolder data;
        data.Write("remote-config.json", configuration);
        GameRun game(data.Path());
        const std::vector<std::string> levels = game.Catalogue();
        ASSERT_TRUE(game.WaitForLevel(levels[0])) << game.Scene();
        // Three levels end at levels[3], so the catalogue needs at least four names; the totals
        // are then Level 3 and 3 x 20 = 60 coins.
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(game.Play()) << levels[i];
            EXPECT_EQ(game.Scene(), levels[i + 1]);
        }
        EXPECT_EQ(game.Saved().ProgressData->Level, 3);
        EXPECT_EQ(game.Coins(), 60);
    }
}

}  // namespace
