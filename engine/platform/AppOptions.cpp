/*
 * Turns the process arguments into an AppOptions and, when the run should stop at once, an exit
 * code. Most options are bound straight to fields of the result, so parsing fills them in place
 * and an option that isn't given leaves the field's default. The seed and the screen size go
 * through local variables and are copied over only after parsing has succeeded.
 */
#include "engine/platform/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace engine {

namespace {

// "1080x2340": width and height in pixels, both positive.
std::optional<glm::ivec2> ParseScreenSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    glm::ivec2 size{0, 0};
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto w = std::from_chars(begin, begin + x, size.x);
    auto h = std::from_chars(begin + x + 1, end, size.y);
    // Each number must use up its whole half, so "1080x2340" passes while "1080x2340px",
    // "10x20x30" and "x720" fail; a number too large for an int fails through ec.
    if (w.ec != std::errc() || w.ptr != begin + x || h.ec != std::errc() || h.ptr != end) return std::nullopt;
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

}  // namespace

// With a screenshot file set, an explicit frame wins; otherwise --frames 300 gives 300, and no
// frame limit gives frame 1.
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
    // The option is kept so that its count can tell an explicit --seed 0 from no seed at all.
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
    cli.add_flag("--waiting-tasks", o.waitingTasks,
                 "When the run ends, print the tasks still waiting, with their names and owners");
    std::string screenSize;
    cli.add_option("--screen-size", screenSize,
                   "Screen (or first window) size in pixels, WIDTHxHEIGHT (default: 1280x720)")
        ->check(
            [](const std::string& text) {
                // CLI11 takes an empty string from a check as acceptance and other text as the
                // error to print.
                return ParseScreenSize(text) ? std::string() : "expected WIDTHxHEIGHT, both positive";
            },
            "WIDTHxHEIGHT");
    try {
        cli.parse(argc, argv);
        // This compares two options, so it has to wait until both are parsed. Throwing inside the
        // try sends it down the same path as CLI11's own usage errors. Without --frames, frames is
        // 0 and no upper limit applies.
        if (o.frames > 0 && o.screenshotFrame > o.frames)
            throw CLI::ValidationError("--screenshot-frame", "frame " + std::to_string(o.screenshotFrame) +
                                                                 " comes after the last frame (" +
                                                                 std::to_string(o.frames) + ")");
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by exception too; exit prints the help or the error and returns the
        // matching code, 0 for help.
        parsed.exitCode = cli.exit(e);
        return parsed;
    }
    if (seedOption->count() > 0) o.seed = seed;
    // The dereference relies on the option's check having already turned away text that
    // ParseScreenSize cannot read.
    if (!screenSize.empty()) o.windowSize = *ParseScreenSize(screenSize);
    return parsed;
}

}  // namespace engine
