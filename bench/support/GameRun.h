#pragma once
// The game as the executable runs it, over a data folder of its own, opened on one scene: what the
// frame and start-up benchmarks measure. Headless unless asked for a window.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/GameInstall.h"

namespace benchsupport {

// A fresh folder under the system's temporary one, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("cooking-bench-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct GameRunOptions {
    bool window = false;
    std::filesystem::path dataFolder;          // empty: a fresh one for this run
    std::shared_ptr<engine::Backend> backend;  // null: the one the options ask for
    std::string inputScript;                   // a pointer script to play (a level's solution)

    static GameRunOptions Windowed(bool inWindow = true) {
        GameRunOptions options;
        options.window = inWindow;
        return options;
    }
    GameRunOptions& Over(std::filesystem::path folder) {
        dataFolder = std::move(folder);
        return *this;
    }
    GameRunOptions& Through(std::shared_ptr<engine::Backend> screen) {
        window = true;
        backend = std::move(screen);
        return *this;
    }
    GameRunOptions& Playing(std::string script) {
        inputScript = std::move(script);
        return *this;
    }
};

// The solution script of a level, played as the tests play it.
inline std::string SolutionOf(const std::string& level) {
    return std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + level + ".solution";
}

class GameRun {
public:
    explicit GameRun(const std::string& scene, GameRunOptions options = {}) {
        if (options.dataFolder.empty()) {
            _scratch = std::make_unique<ScratchFolder>();
            options.dataFolder = _scratch->Path();
        }
        _dataArg = options.dataFolder.string();
        std::vector<std::string> args{"cooking-game", "--data-dir", _dataArg};
        if (!options.window) args.push_back("--headless");
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!options.inputScript.empty()) args.insert(args.end(), {"--input-script", options.inputScript});
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        engine::ParsedCommandLine parsed =
            engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        engine::Log::SetConsoleEnabled(false);
        _app = std::make_unique<engine::App>(parsed.options, options.backend);
        _app->GetHooks().installGame = game::InstallGame;
        _app->GetHooks().showStartScene = game::ShowStartScene;
        _started = !_app->Start().has_value();
    }
    ~GameRun() { _app.reset(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Started() const { return _started; }
    engine::App& App() { return *_app; }
    engine::World& World() { return _app->GetWorld(); }
    std::string ActiveScene() { return World().ActiveScene().Name(); }
    // Frames until the named scene is the active one; false if it is not within `frames`.
    bool WaitForScene(const std::string& scene, int frames = 600) {
        for (int i = 0; i < frames && World().ActiveScene().Name() != scene; ++i)
            _app->Frame();
        return World().ActiveScene().Name() == scene;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _app->Frame();
    }

private:
    std::unique_ptr<ScratchFolder> _scratch;  // declared first: it goes after the app
    std::string _dataArg;
    std::unique_ptr<engine::App> _app;
    bool _started = false;
};

}  // namespace benchsupport
