// The main road, as the executable runs it: from an empty data folder the game starts, every level of
// the catalogue is played with its solution script (each ends by taking the plain reward), the order
// starts again at the first level, and a game quit halfway opens where the player left, coins kept.
// A fresh player meets each tutorial once on the way; a tutorial finished once never shows again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/Levels/ProgressData.h"
#include "game/WalletService/ResourcesData.h"
#include "support/GameRun.h"
#include "support/TutorialWatch.h"

namespace {

// The game as the executable runs it, watching which tutorials show on the way.
class Game : public testsupport::GameRun {
public:
    explicit Game(const testsupport::TempFolder& data) : GameRun(data.Path()) {
        afterFrame = [this](engine::World& world) { tutorials.Look(world); };
    }

    std::set<game::Tutorials::TutorialType> TutorialsCompleted() {
        std::set<game::Tutorials::TutorialType> done;
        for (const auto& [kind, completed] : *Saved().TutorialData->TutorialsCompleted)
            if (completed) done.insert(kind);
        return done;
    }

    testsupport::TutorialWatch tutorials;
};

TEST(MainRoad, EveryLevelIsPlayedInOrderAndTheGameGoesOnWhereItWasLeft) {
    testsupport::TempFolder data;
    std::vector<std::string> levels;
    {
        Game game(data);
        levels = game.Catalogue();
        ASSERT_GE(levels.size(), 2u);
        ASSERT_TRUE(game.WaitForLevel(levels[0]))
            << "the start-up opens the first level, not " << game.Scene();
        EXPECT_EQ(game.Coins(), 0);
        int32_t coins = 0;
        std::set<game::Tutorials::TutorialType> placed;  // in the levels played
        for (size_t i = 0; i + 1 < levels.size(); ++i) {
            for (auto kind : testsupport::TutorialWatch::In(game.World().ActiveScene()))
                placed.insert(kind);
            ASSERT_TRUE(game.Play()) << levels[i] << " never ended";
            coins += 20;
            EXPECT_EQ(game.Scene(), levels[i + 1]);
            EXPECT_EQ(game.Coins(), coins) << "after " << levels[i];
            EXPECT_EQ(game.Saved().ProgressData->Level, static_cast<int>(i + 1));
        }
        // Every tutorial of the levels played showed once, and each is remembered (the last level has
        // only just been loaded).
        EXPECT_GE(placed.size(), 5u);
        for (auto kind : placed)
            EXPECT_EQ(game.tutorials.Shows(kind), 1) << engine::EnumToString(kind);
        EXPECT_EQ(game.TutorialsCompleted(), placed);
        // Halfway through the last level the player quits.
        const double start = game.World().GetTime().TimeSinceStart();
        game.Play([&] { return game.World().GetTime().TimeSinceStart() - start > 2.0; });
        ASSERT_EQ(game.Scene(), levels.back());
    }
    const int32_t before = static_cast<int32_t>(20 * (levels.size() - 1));
    {
        Game game(data);
        ASSERT_TRUE(game.WaitForLevel(levels.back())) << "opens where the player left, not " << game.Scene();
        EXPECT_EQ(game.Coins(), before) << "the coins are kept";
        // Only what the quit level left unfinished may show again; the first level shows nothing.
        const auto finished = game.TutorialsCompleted();
        ASSERT_TRUE(game.Play());
        EXPECT_EQ(game.Scene(), levels.front()) << "after the last level the order starts again";
        EXPECT_EQ(game.Coins(), before + 20);
        EXPECT_EQ(game.Saved().ProgressData->Level, 0);
        // The first level once more, quit while its reward's coins are in the air.
        game.Play([&] { return !game.Saved().ResourcesData->PendingTransactions.empty(); });
        ASSERT_EQ(game.Scene(), levels.front());
        ASSERT_EQ(game.Coins(), before + 20) << "the coins have not landed yet";
        for (const auto& [kind, shows] : game.tutorials.Shows()) {
            EXPECT_FALSE(finished.count(kind)) << engine::EnumToString(kind) << " was finished before";
            EXPECT_EQ(shows, 1) << engine::EnumToString(kind);
        }
    }
    {
        Game game(data);
        ASSERT_TRUE(game.WaitForLevel(levels[1])) << "the finished level counts, not " << game.Scene();
        EXPECT_EQ(game.Coins(), before + 40) << "the coins in flight were credited at the start";
        EXPECT_TRUE(game.Saved().ResourcesData->PendingTransactions.empty());
    }
}

}  // namespace
