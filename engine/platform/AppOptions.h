#pragma once
// How the game was started: the command line of the executable, also bound in the project container so
// services can read it (the data folder, the editor flag, the content folder).
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

// Who the game is. The engine names no game: the executable fills this in.
struct AppIdentity {
    std::string name = "game";  // the executable, in --help and the first log line
    std::string summary;        // one line about it in --help
    std::string windowTitle = "Game";
    std::string dataFolder = "game";  // its folder in the user's data home
    // What a window shows from the moment it opens until the first frame is drawn: the first scene's
    // own colour, so the player never looks at a black window while the game starts.
    Color windowColor = Color::Black();
};

struct AppOptions {
    AppIdentity identity;
    bool headless = false;  // no window, fixed time step
    int frames = 0;         // stop after this many frames; 0 runs until quit
    std::string scene;      // start in this scene instead of the default one
    std::string contentDir = COOKING_DEFAULT_CONTENT_DIR;
    std::string dataDir;           // persistent data folder; empty: the platform's own
    bool editor = false;           // run as in the editor rather than on a device
    std::optional<uint64_t> seed;  // seeds the game-wide random source
    std::string inputScript;       // scripted pointer input
    std::string screenshot;        // PNG written of frame screenshotFrame
    int screenshotFrame = 0;       // 0: the last frame of --frames, or the first without it
    std::string logFile;           // every log line is also appended here
    bool validate = false;         // check the content and exit
    bool waitingTasks = false;     // print the tasks still waiting when the run ends

    glm::ivec2 windowSize{1280, 720};  // --screen-size: the headless screen, or the window at start
    float fixedStep = 1.0f / 60.0f;    // headless frame time
    // SVG pictures are drawn at this scale (0..1, engine/render/PictureScale.h) instead of the one the
    // screen needs; without it a window draws them at its picture's scale and a headless run at 1.
    std::optional<float> pictureScale;
    bool vsync = true;

    // The frame the screenshot is taken of (1-based), or 0 without a screenshot.
    int ScreenshotFrame() const;
};

// What parsing the command line decided: run with the options, or stop at once with an exit code
// (after --help, or a usage error that has been printed).
struct ParsedCommandLine {
    AppOptions options;
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const AppIdentity& identity = {});

}  // namespace engine
