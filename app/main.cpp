// cooking-game: the desktop executable. The command line picks the backend and the first scene; the app
// installs the engine's services and the content folder (engine/platform/App.h), and the game's start-up
// plugs into the app's installGame and showStartScene hooks.
#include <exception>

#include "app/GameIdentity.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/GameInstall.h"

int main(int argc, char** argv) {
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(argc, argv, app::GameIdentity());
    if (parsed.exitCode) return *parsed.exitCode;
    try {
        engine::App app(parsed.options);
        app.GetHooks().installGame = game::InstallGame;
        app.GetHooks().showStartScene = game::ShowStartScene;
        return app.Run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Stopped by an unhandled error: ") + e.what());
        return 1;
    }
}
