/*
 * Answers the desktop's version and data folder, working the path out again on each call from the
 * options or the environment but trying to create the folder on the first call alone.
 */
#include "engine/device/ApplicationInfo.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// An empty lookup falls back to getenv; passing another lets a caller choose the environment the
// path is built from.
DesktopApplicationInfo::DesktopApplicationInfo(DesktopAppOptions options, EnvLookup env)
    : _options(std::move(options)),
      _env(env ? std::move(env) : EnvLookup([](const char* n) { return std::getenv(n); })) {}

std::string DesktopApplicationInfo::Version() const {
    return COOKING_VERSION;
}

std::filesystem::path DesktopApplicationInfo::PersistentDataPath() const {
    std::filesystem::path path;
    if (_options.dataDir) {
        path = *_options.dataDir;
    } else {
        const char* xdg = _env("XDG_DATA_HOME");
        const char* home = _env("HOME");
        // The XDG rules ignore a relative data home.
        if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
            path = std::filesystem::path(xdg) / _options.gameFolder;
        else if (home && *home)
            path = std::filesystem::path(home) / ".local" / "share" / _options.gameFolder;
        else
            path = std::filesystem::current_path() / _options.gameFolder;
    }
    if (!_created) {
        // Set before the attempt, so a folder that cannot be created is logged once and not
        // retried; the path is returned all the same.
        _created = true;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error)
            Log::Error("Device", "cannot create the data folder '" + path.string() + "': " + error.message());
    }
    return path;
}

}  // namespace engine
