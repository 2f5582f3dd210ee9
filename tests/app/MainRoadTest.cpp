// The main road, as the executable runs it: from an empty data folder the game starts, every level of
// the catalogue is played with its solution script (each ends by taking the plain reward), the order
// starts again at the first level, and a game quit halfway opens where the player left, coins kept.
// A fresh player meets each tutorial once on the way; a tutorial finished once never shows again.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameIdentity.h"
#include "engine/core/Enum.h"
#include "engine/input/InputScript.h"
#include "engine/objects/World.h"
#include "engine/platform/App.h"
#include "engine/platform/InputScriptRunner.h"
#include "game/GameInstall.h"
#include "game/Levels/LevelsData.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/WalletService/IWallet.h"
#include "game/WalletService/ResourcesData.h"
#include "support/MetaPopups.h"
#include "support/TempFolder.h"
#include "support/TutorialWatch.h"

namespace {

using game::WalletService::ResourceType;

// One run of cooking-game over a data folder; the test hands it each level's solution in turn.
class Game {
public:
    explicit Game(const testsupport::TempFolder& data) : _folder(data.Path().string()) {
        std::vector<const char*> argv{"cooking-game", "--data-dir", _folder.c_str(), "--headless"};
        engine::ParsedCommandLine parsed =
            engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), app::GameIdentity());
        // The pointer is played by the test, one solution after another, through the app's script hook.
        parsed.options.inputScript = "solutions";
        _app = std::make_unique<engine::App>(parsed.options);
        auto& hooks = _app->GetHooks();
        hooks.installGame = game::InstallGame;
        hooks.showStartScene = game::ShowStartScene;
        hooks.loadInputScript = [this](engine::App& app, const std::string&) -> engine::App::InputFeeder {
            return [this, &app](engine::Pointer& pointer) {
                if (_script)
                    _script->Step(app.GetWorld(), pointer, app.GetCamera(),
                                  app.GetWorld().GetTime().UnscaledDeltaTime());
            };
        };
        EXPECT_FALSE(_app->Start().has_value());
    }

    engine::World& World() { return _app->GetWorld(); }
    std::string Scene() { return World().ActiveScene().Name(); }
    int32_t Coins() {
        return World().ProjectContainer().Resolve<game::WalletService::IWallet>().Get(ResourceType::Coin);
    }
    game::SaveLoad::Data::SaveDataHolder& Saved() {
        return World().ProjectContainer().Resolve<game::SaveLoad::Data::SaveDataHolder>();
    }
    std::vector<std::string> Catalogue() {
        const auto& levels = World().ProjectContainer().Resolve<game::Levels::LevelsData>();
        std::vector<std::string> names;
        for (int i = 0; i < levels.TotalLevels(); ++i)
            names.push_back(levels.GetLevelName(i));
        return names;
    }

    std::set<game::Tutorials::TutorialType> TutorialsCompleted() {
        std::set<game::Tutorials::TutorialType> done;
        for (const auto& [kind, completed] : *Saved().TutorialData->TutorialsCompleted)
            if (completed) done.insert(kind);
        return done;
    }

    // Frames until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            _app->Frame();
            tutorials.Look(World());
        }
        return condition();
    }
    bool WaitForLevel(const std::string& scene) {
        return RunUntil([&] { return Scene() == scene; });
    }
    // Plays the running level's solution; `until` stops the frames early (the game is then quit with
    // the level unfinished), otherwise they run until the next scene is up.
    bool Play(const std::function<bool()>& until = {}) {
        const std::string level = Scene();
        _script = std::make_shared<engine::InputScriptRunner>(engine::InputScript::LoadFile(
            std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + level + ".solution"));
        // The player closes the popups that open by themselves (rate us, invite friends).
        const bool reached = RunUntil(
            [&] {
                testsupport::CloseSelfOpeningPopups(World());
                return (until && until()) || Scene() != level;
            },
            120);
        EXPECT_FALSE(_script->Failed()) << level << ": " << _script->ErrorText();
        _script.reset();
        return reached;
    }

    testsupport::TutorialWatch tutorials;

private:
    std::string _folder;
    std::unique_ptr<engine::App> _app;
    std::shared_ptr<engine::InputScriptRunner> _script;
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
        for (size_t i = 0; i + 1 < levels.size(); ++i) {
            ASSERT_TRUE(game.Play()) << levels[i] << " never ended";
            coins += 20;
            EXPECT_EQ(game.Scene(), levels[i + 1]);
            EXPECT_EQ(game.Coins(), coins) << "after " << levels[i];
            EXPECT_EQ(game.Saved().ProgressData->Level, static_cast<int>(i + 1));
        }
        // Every tutorial of the levels played showed once, and each is remembered (the last level has
        // only just been loaded).
        auto placed = game.tutorials.Placed();
        for (auto kind : testsupport::TutorialWatch::In(game.World().ActiveScene()))
            placed.erase(kind);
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
