// A game killed in the middle of saving must find each record file as it was before that save or as
// that save made it: never damaged, never mixed, and never older than a save that had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FileBytes.h"
#include "SampleRecords.h"
#include "engine/core/Log.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/SaveFiles.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;

constexpr int kRounds = 30;
constexpr int kPendingTransactions = 1000;  // makes a save long enough to be cut in the middle

// Every stored member of a stamped record follows from one generation number, so a file that mixes two
// saves cannot pass for either.
void Stamp(ProgressData& p, int g) {
    p.IsFirstLaunch = g % 2 == 0;
    p.Level = g;
    p.DailyRewardsTaken = g + 1;
    p.LastDailyRewardDay = std::to_string(g);
    p.HintUsed = g % 2 == 1;
}
std::optional<int> GenerationOf(const ProgressData& p) {
    int g = p.Level;
    bool consistent = p.IsFirstLaunch == (g % 2 == 0) && p.DailyRewardsTaken == g + 1 &&
                      p.LastDailyRewardDay == std::to_string(g) && p.HintUsed == (g % 2 == 1);
    return consistent ? std::optional(g) : std::nullopt;
}

void Stamp(ResourcesData& r, int g) {
    r.Resources = {{ResourceType::Coin, g}, {ResourceType::HintConsumable, -g}};
    r.PendingTransactions.assign(kPendingTransactions,
                                 ResourceTransaction(ResourceTransactionType::Add, ResourceType::Coin, g));
    r.NextFreeClaimDateTime = {{ResourceType::Coin, std::to_string(g)}};
    r.IsHintActive.SetValue(g % 2 == 1);
}
std::optional<int> GenerationOf(const ResourcesData& r) {
    if (!r.Resources.contains(ResourceType::Coin)) return std::nullopt;
    int g = r.Resources.at(ResourceType::Coin);
    bool consistent = r.Resources.size() == 2 && r.Resources.at(ResourceType::HintConsumable) == -g &&
                      r.PendingTransactions.size() == static_cast<size_t>(kPendingTransactions) &&
                      r.NextFreeClaimDateTime ==
                          std::map<ResourceType, std::string>{{ResourceType::Coin, std::to_string(g)}} &&
                      r.IsHintActive.Value() == (g % 2 == 1);
    for (const ResourceTransaction& t : r.PendingTransactions)
        consistent =
            consistent && t == ResourceTransaction(ResourceTransactionType::Add, ResourceType::Coin, g);
    return consistent ? std::optional(g) : std::nullopt;
}

void Stamp(ReviewData& r, int g) {
    r.PopupLastShownLevel = g;
    r.NeverShowRateUs = g % 2 == 1;
}
std::optional<int> GenerationOf(const ReviewData& r) {
    int g = r.PopupLastShownLevel;
    return r.NeverShowRateUs == (g % 2 == 1) ? std::optional(g) : std::nullopt;
}

template <class TData>
std::optional<int> GenerationInFile(const fs::path& file) {
    try {
        auto record =
            game::SaveLoad::BinaryObjectSerializer().Deserialize<TData>(game::SaveLoad::ReadTextFile(file));
        return record ? GenerationOf(*record) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The saving game: saves the three records in turn, forever, telling the parent after each save that
// has returned (its generation, as one byte per save). Unawaited asynchronous saves run in between.
[[noreturn]] void SaveForever(const fs::path& folder, int firstGeneration, int reportTo) {
    try {
        engine::Log::SetConsoleEnabled(false);
        auto service = game::SaveLoad::AssembleSaveLoadService({false, {}, folder});
        auto progress = std::make_shared<ProgressData>();
        auto resources = std::make_shared<ResourcesData>();
        auto review = std::make_shared<ReviewData>();
        for (int g = firstGeneration;; ++g) {
            Stamp(*progress, g);
            Stamp(*resources, g);
            Stamp(*review, g);
            if (g % 3 == 0) (void)service->SaveAsync(progress);  // started at the call, never awaited
            service->Save(resources);
            service->Save(progress);
            service->Save(review);
            char done = 1;
            if (write(reportTo, &done, 1) != 1) _exit(4);
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(SaveCrashSafety, AKilledGameFindsEveryRecordFileOldOrNewNeverDamaged) {
    TempFolder folder;
    int committed = -1;  // the newest generation whose saves had all returned before a kill
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const int firstGeneration = round * 1000;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(folder.Path(), firstGeneration, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Let a different number of rounds of saves return each time, then kill in the middle of the next.
        int returned = 0;
        for (char byte; returned < 1 + round % 5 && read(pipeEnds[0], &byte, 1) == 1;)
            ++returned;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        ASSERT_EQ(returned, 1 + round % 5) << "the child saved less than expected before the kill";
        // On a busy machine the child may have gone on saving before the kill reached it: the saves
        // it reported in the meantime had returned too.
        for (char byte; read(pipeEnds[0], &byte, 1) == 1;)
            ++returned;
        close(pipeEnds[0]);
        committed = firstGeneration + returned - 1;

        // The save cut short may have been any of the three, or an unawaited one: each file holds one
        // whole generation, no older than the last that returned, no newer than the one in progress.
        for (auto [name, generation] :
             {std::pair{"ResourcesData",
                        GenerationInFile<ResourcesData>(folder.Path() / "ResourcesData.data")},
              std::pair{"ProgressData", GenerationInFile<ProgressData>(folder.Path() / "ProgressData.data")},
              std::pair{"ReviewData", GenerationInFile<ReviewData>(folder.Path() / "ReviewData.data")}}) {
            ASSERT_TRUE(generation.has_value()) << name << " is damaged after round " << round;
            EXPECT_GE(*generation, committed) << name << " lost a save that had returned";
            EXPECT_LE(*generation, committed + 1) << name;
        }
        // The next start clears what the cut-short save left beside the records: the folder holds
        // record files only.
        (void)game::SaveLoad::AssembleSaveLoadService({false, {}, folder.Path()});
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            std::string file = entry.path().filename().string();
            EXPECT_TRUE(file.ends_with(".data")) << "stray file " << file << " after round " << round;
        }
    }
}

}  // namespace
