#pragma once
// The game as the executable runs it headless, over a fresh data folder, opened on one scene: what the
// frame benchmarks measure.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/GameInstall.h"

namespace benchsupport {

class GameRun {
public:
    explicit GameRun(const std::string& scene, std::vector<std::string> extra = {}) {
        std::random_device device;
        _data = std::filesystem::temp_directory_path() / ("cooking-bench-" + std::to_string(device()));
        std::filesystem::create_directories(_data);
        _dataArg = _data.string();
        std::vector<std::string> args{"cooking-game", "--data-dir", _dataArg, "--headless"};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        engine::Log::SetConsoleEnabled(false);
        _app = std::make_unique<engine::App>(parsed.options);
        _app->GetHooks().installGame = game::InstallGame;
        _app->GetHooks().showStartScene = game::ShowStartScene;
        _started = !_app->Start().has_value();
    }
    ~GameRun() {
        _app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Started() const { return _started; }
    engine::App& App() { return *_app; }
    engine::World& World() { return _app->GetWorld(); }
    // Frames until the named scene is the active one; false if it is not within ten seconds.
    bool WaitForScene(const std::string& scene) {
        for (int i = 0; i < 600 && World().ActiveScene().Name() != scene; ++i)
            _app->Frame();
        return World().ActiveScene().Name() == scene;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _app->Frame();
    }

private:
    std::filesystem::path _data;
    std::string _dataArg;
    std::unique_ptr<engine::App> _app;
    bool _started = false;
};

}  // namespace benchsupport
