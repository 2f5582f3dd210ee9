/*
 * Works out where the game keeps its data and cache, from the launch options first and the
 * environment second. Both path methods return a chosen data folder as it stands and otherwise
 * share XdgFolder, which appends the game's folder. Paths are worked out afresh on each call; only
 * the attempt to create the data folder is remembered.
 */
#include "engine/device/ApplicationInfo.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

DesktopApplicationInfo::DesktopApplicationInfo(DesktopAppOptions options, EnvLookup env)
    : _options(std::move(options)),
      _env(env ? std::move(env) : EnvLookup([](const char* n) { return std::getenv(n); })) {}

std::string DesktopApplicationInfo::Version() const {
    return COOKING_VERSION;
}

// With gameFolder "game", XDG_DATA_HOME=/data gives /data/game; a relative "data" falls through to
// $HOME/.local/share/game.
std::filesystem::path DesktopApplicationInfo::XdgFolder(const char* variable,
                                                        const std::filesystem::path& underHome) const {
    const char* xdg = _env(variable);
    const char* home = _env("HOME");
    // The XDG rules ignore a relative folder.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / _options.gameFolder;
    if (home && *home) return std::filesystem::path(home) / underHome / _options.gameFolder;
    // With neither variable usable, the result depends on the working directory at the time of the
    // call.
    return std::filesystem::current_path() / _options.gameFolder;
}

std::filesystem::path DesktopApplicationInfo::CachePath() const {
    // A chosen data folder (a test's, a second profile's) keeps its cache beside it: nothing of one
    // run then reaches the user's own folders.
    if (_options.dataDir) return *_options.dataDir;
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path DesktopApplicationInfo::PersistentDataPath() const {
    const std::filesystem::path path =
        _options.dataDir ? *_options.dataDir
                         : XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
    if (!_created) {
        // Set before the attempt, so a failure is logged once per object and not retried; callers
        // still get the path.
        _created = true;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error)
            Log::Error("Device", "cannot create the data folder '" + path.string() + "': " + error.message());
    }
    return path;
}

}  // namespace engine
