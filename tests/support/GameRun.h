#pragma once
// One run of cooking-game over a data folder, headless, as the executable starts it; the test plays
// each level's solution script in turn through the app's input-script hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameIdentity.h"
#include "engine/input/InputScript.h"
#include "engine/objects/World.h"
#include "engine/platform/App.h"
#include "engine/platform/InputScriptRunner.h"
#include "game/GameInstall.h"
#include "game/Levels/LevelsData.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/WalletService/IWallet.h"
#include "support/TempFolder.h"

namespace testsupport {

class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataFolder, std::vector<std::string> extraArguments = {})
        : _folder(dataFolder.string()), _extra(std::move(extraArguments)) {
        std::vector<const char*> argv{"cooking-game", "--data-dir", _folder.c_str(), "--headless"};
        for (const std::string& argument : _extra)
            argv.push_back(argument.c_str());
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

    engine::App& App() { return *_app; }
    engine::World& World() { return _app->GetWorld(); }
    std::string Scene() { return World().ActiveScene().Name(); }
    int32_t Coins() {
        return World().ProjectContainer().Resolve<game::WalletService::IWallet>().Get(
            game::WalletService::ResourceType::Coin);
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

    void Frame() {
        _app->Frame();
        if (afterFrame) afterFrame(World());
    }
    // Called after every frame the run plays.
    std::function<void(engine::World&)> afterFrame;
    // Frames until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            _app->Frame();
            if (afterFrame) afterFrame(World());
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
        // The solution closes the popups that open by themselves, as a player would.
        const bool reached = RunUntil([&] { return (until && until()) || Scene() != level; }, 120);
        EXPECT_FALSE(_script->Failed()) << level << ": " << _script->ErrorText();
        _script.reset();
        return reached;
    }

    // Plays a script given as text (the commands of docs/input-scripts.md) to its end.
    bool RunScript(std::string_view text, float seconds = 30) {
        _script =
            std::make_shared<engine::InputScriptRunner>(engine::InputScript::Parse(text, "test script"));
        const bool finished = RunUntil([&] { return _script->IsFinished(); }, seconds);
        EXPECT_FALSE(_script->Failed()) << _script->ErrorText();
        _script.reset();
        return finished;
    }

private:
    std::string _folder;
    std::vector<std::string> _extra;
    std::unique_ptr<engine::App> _app;
    std::shared_ptr<engine::InputScriptRunner> _script;
};

}  // namespace testsupport
