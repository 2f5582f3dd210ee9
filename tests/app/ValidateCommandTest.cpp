// "cooking-game --validate" over a copy of the shipped content with one mistake a level author makes:
// the run fails and its report names the file, the object, the component and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/GameInstall.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// exitCode starts at -1, which matches neither expected result, 0 or 1, so a run that never stored
// its code cannot pass as one that did.
struct ValidateRun {
    int exitCode = -1;
    std::string report;
};

// Runs the command inside the test process: the arguments go through the real parser, the game's
// hooks are set before Run, and what Run writes to std::cout becomes the report.
ValidateRun Validate(const fs::path& content) {
    const std::string folder = content.string();
    // argv keeps only a pointer into folder, so folder is a named string that lives until the
    // function returns.
    std::vector<const char*> argv{"cooking-game", "--validate", "--content", folder.c_str()};
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_FALSE(parsed.exitCode.has_value());
    engine::App app(parsed.options);
    app.GetHooks().installGame = game::InstallGame;
    app.GetHooks().showStartScene = game::ShowStartScene;
    std::ostringstream out;
    // std::cout belongs to the whole process, so its own buffer is put back right after Run. Left
    // in place, the redirect would point at a destroyed stream once this function returns.
    std::streambuf* console = std::cout.rdbuf(out.rdbuf());
    ValidateRun run;
    run.exitCode = app.Run();
    std::cout.rdbuf(console);
    run.report = out.str();
    return run;
}

// The fields of the level controller in a copy of Level1's scene, changed by edit.
void EditTheController(const fs::path& content, const std::function<void(engine::Json&)>& edit) {
    const fs::path scene = content / "scenes" / "Level1.scene.json";
    std::ifstream in(scene, std::ios::binary);
    engine::Json level = engine::Json::parse(in);
    // The same path is opened for writing below, so the reader is closed first.
    in.close();
    bool found = false;
    for (engine::Json& object : level["objects"]) {
        if (!object.contains("components")) continue;
        for (engine::Json& component : object["components"])
            if (component["type"] == "CookingGameController") {
                edit(component["fields"]);
                found = true;
            }
    }
    // Without this check a renamed controller would leave the file unedited, and the "as shipped"
    // case would pass without testing anything.
    ASSERT_TRUE(found) << "no level controller in Level1";
    // The unnamed stream is flushed and closed at the end of this statement, so the whole scene is
    // on disk before Validate reads it.
    std::ofstream(scene, std::ios::binary) << level.dump(2);
}

TEST(ValidateCommand, NamesTheControllersMissingOrMisspeltFieldAndFails) {
    engine::Log::SetConsoleEnabled(false);
    const std::string where = "scenes/Level1.scene.json: object 'Level', component 'CookingGameController', ";
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> edit;
        int exitCode;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"as shipped", [](engine::Json&) {}, 0, {"no problems"}},
        {"no level configuration",
         [](engine::Json& fields) { fields.erase("_config"); },
         1,
         {where + "field '_config': required, but not given", "1 problem(s)"}},
        {"misspelt end of the level",
         [](engine::Json& fields) {
             // The value moves to the wrong key and the right key goes, so one slip gives two
             // problems: an unknown field and a missing required one.
             fields["_levelFinall"] = fields["_levelFinal"];
             fields.erase("_levelFinal");
         },
         1,
         {where + "field '_levelFinall': unknown field; did you mean '_levelFinal'?",
          where + "field '_levelFinal': required, but not given", "2 problem(s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh copy, so neither the shipped content nor a later case sees the
        // change.
        testsupport::TempFolder copy;
        fs::copy(COOKING_DEFAULT_CONTENT_DIR, copy.Path(), fs::copy_options::recursive);
        EditTheController(copy.Path(), c.edit);
        const ValidateRun run = Validate(copy.Path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.report;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.report.find(line), std::string::npos) << line << "\n---\n" << run.report;
    }
}

}  // namespace
