#include "engine/platform/AppOptions.h"

#include <CLI/CLI.hpp>

namespace engine {

int AppOptions::ScreenshotFrame() const {
    if (screenshot.empty()) return 0;
    if (screenshotFrame > 0) return screenshotFrame;
    return frames > 0 ? frames : 1;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const AppIdentity& identity) {
    ParsedCommandLine parsed;
    AppOptions& o = parsed.options;
    o.identity = identity;
    CLI::App cli{identity.summary.empty() ? identity.name : identity.name + ": " + identity.summary,
                 identity.name};
    cli.add_flag("--headless", o.headless, "Run without a window, with a fixed time step");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--scene", o.scene, "Start in the scene of this name");
    cli.add_option("--content", o.contentDir, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs (default: the user's data folder)");
    cli.add_flag("--editor", o.editor, "Behave as in the editor rather than on a device");
    uint64_t seed = 0;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--input-script", o.inputScript, "Play the pointer input in this file")
        ->check(CLI::ExistingFile);
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of a frame to this file");
    cli.add_option("--screenshot-frame", o.screenshotFrame,
                   "Frame of the screenshot (default: the last frame of --frames, else the first)")
        ->check(CLI::PositiveNumber)
        ->needs(shot);
    cli.add_option("--log-file", o.logFile, "Also append every log line to this file");
    cli.add_flag("--validate", o.validate, "Check the content and exit (0 when it is sound)");
    try {
        cli.parse(argc, argv);
        if (o.frames > 0 && o.screenshotFrame > o.frames)
            throw CLI::ValidationError("--screenshot-frame", "frame " + std::to_string(o.screenshotFrame) +
                                                                 " comes after the last frame (" +
                                                                 std::to_string(o.frames) + ")");
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = cli.exit(e);
        return parsed;
    }
    if (seedOption->count() > 0) o.seed = seed;
    return parsed;
}

}  // namespace engine
