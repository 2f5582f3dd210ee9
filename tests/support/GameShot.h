#pragma once
// cooking-game run headless in this process as the executable runs it (the game's start-up, a fresh data
// folder), giving back the picture of the frame that --frames stops at and the scene it showed.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/platform/App.h"
#include "engine/render/ImageFile.h"
#include "game/GameInstall.h"
#include "support/TempFolder.h"

namespace testsupport {

struct Shot {
    engine::Image image;
    std::string scene;
    bool watchedActive = false;  // the object `watch` named was there and active in that frame
};

// A file the data folder holds before the game starts (a remote configuration, a save record).
struct DataFile {
    std::string name, text;
};

// `args` is the command line after the program's name, without --headless, --data-dir and
// --screenshot, which this adds. `watch`, when given, is the path of an object the picture should show.
inline Shot GameShot(const std::vector<std::string>& args, glm::ivec2 windowSize = {1280, 720},
                     const std::vector<DataFile>& dataFiles = {}, const std::string& watch = {}) {
    TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    for (const DataFile& file : dataFiles)
        folder.Write(std::filesystem::path("data") / file.name, file.text);
    const std::string shot = (folder.Path() / "shot.png").string();
    std::vector<std::string> line{"cooking-game", "--headless", "--data-dir", data, "--screenshot", shot};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const auto& word : line)
        argv.push_back(word.c_str());
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (parsed.exitCode) {
        ADD_FAILURE() << "the command line was refused";
        return {};
    }
    Shot result;
    parsed.options.windowSize = windowSize;
    {
        engine::App app(parsed.options);
        app.GetHooks().installGame = game::InstallGame;
        app.GetHooks().showStartScene = game::ShowStartScene;
        EXPECT_EQ(app.Run(), 0);
        result.scene = app.GetWorld().ActiveScene().Name();
        if (!watch.empty()) {
            const engine::Object* watched = app.GetWorld().ActiveScene().Find(watch);
            result.watchedActive = watched && watched->ActiveInHierarchy();
        }
    }
    result.image = engine::LoadImageFile(shot);
    return result;
}

}  // namespace testsupport
