// The main road, as the executable runs it: from an empty data folder the game starts, every level of
// the catalogue is played with its solution script (each ends by taking the plain reward), the order
// starts again at the first level, and a game quit halfway opens where the player left, coins kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Levels/ProgressData.h"
#include "game/WalletService/ResourcesData.h"
#include "support/GameRun.h"

namespace {

using Game = testsupport::GameRun;

TEST(MainRoad, EveryLevelIsPlayedInOrderAndTheGameGoesOnWhereItWasLeft) {
    testsupport::TempFolder data;
    std::vector<std::string> levels;
    {
        Game game(data.Path());
        levels = game.Catalogue();
        ASSERT_GE(levels.size(), 2u);
        ASSERT_TRUE(game.WaitForLevel(levels[0]))
            << "the start-up opens the first level, not " << game.Scene();
        EXPECT_EQ(game.Coins(), 0);
        int32_t coins = 0;
        for (size_t i = 0; i + 1 < levels.size(); ++i) {
            ASSERT_TRUE(game.Play()) << levels[i] << " never ended";
            coins += 20;
            EXPECT_EQ(game.Scene(), levels[i + 1]);
            EXPECT_EQ(game.Coins(), coins) << "after " << levels[i];
            EXPECT_EQ(game.Saved().ProgressData->Level, static_cast<int>(i + 1));
        }
        // Halfway through the last level the player quits.
        const double start = game.World().GetTime().TimeSinceStart();
        game.Play([&] { return game.World().GetTime().TimeSinceStart() - start > 2.0; });
        ASSERT_EQ(game.Scene(), levels.back());
    }
    const int32_t before = static_cast<int32_t>(20 * (levels.size() - 1));
    {
        Game game(data.Path());
        ASSERT_TRUE(game.WaitForLevel(levels.back())) << "opens where the player left, not " << game.Scene();
        EXPECT_EQ(game.Coins(), before) << "the coins are kept";
        ASSERT_TRUE(game.Play());
        EXPECT_EQ(game.Scene(), levels.front()) << "after the last level the order starts again";
        EXPECT_EQ(game.Coins(), before + 20);
        EXPECT_EQ(game.Saved().ProgressData->Level, 0);
        // The first level once more, quit while its reward's coins are in the air.
        game.Play([&] { return !game.Saved().ResourcesData->PendingTransactions.empty(); });
        ASSERT_EQ(game.Scene(), levels.front());
        ASSERT_EQ(game.Coins(), before + 20) << "the coins have not landed yet";
    }
    {
        Game game(data.Path());
        ASSERT_TRUE(game.WaitForLevel(levels[1])) << "the finished level counts, not " << game.Scene();
        EXPECT_EQ(game.Coins(), before + 40) << "the coins in flight were credited at the start";
        EXPECT_TRUE(game.Saved().ResourcesData->PendingTransactions.empty());
    }
}

}  // namespace
