#pragma once
// What the game knows about itself: its version, whether it runs as the editor build (device unless
// started with --editor) and the folder where it keeps its data. On the desktop the data folder is the
// XDG data home ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share) plus the game's folder,
// unless --data-dir names another; it is created when first asked for. What the game only keeps to go
// faster (drawn pictures) lives in the XDG cache home ($XDG_CACHE_HOME when it is an absolute path,
// else ~/.cache) plus the game's folder, or beside the saves when --data-dir names their folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class IApplicationInfo {
public:
    virtual ~IApplicationInfo() = default;
    virtual std::string Version() const = 0;
    virtual bool IsEditor() const = 0;
    virtual std::filesystem::path PersistentDataPath() const = 0;
    // The folder of what can be made again from the content; not created here.
    virtual std::filesystem::path CachePath() const = 0;
};

struct DesktopAppOptions {
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    bool editor = false;                           // --editor
    std::string gameFolder = "game";               // the executable names its own (AppIdentity::dataFolder)
};

class DesktopApplicationInfo : public IApplicationInfo {
public:
    using EnvLookup = std::function<const char*(const char* name)>;
    explicit DesktopApplicationInfo(DesktopAppOptions options = {}, EnvLookup env = nullptr);

    std::string Version() const override;
    bool IsEditor() const override { return _options.editor; }
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path CachePath() const override;

private:
    // The XDG folder named by the variable when it is an absolute path, else the one under home.
    std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& underHome) const;

    DesktopAppOptions _options;
    EnvLookup _env;
    mutable bool _created = false;
};

// A test double: whatever the test sets.
class FakeApplicationInfo : public IApplicationInfo {
public:
    std::string version = "0.0.0-test";
    bool editor = false;
    std::filesystem::path dataPath = std::filesystem::temp_directory_path() / "fake-app-data";
    std::filesystem::path cachePath = dataPath;

    std::string Version() const override { return version; }
    bool IsEditor() const override { return editor; }
    std::filesystem::path PersistentDataPath() const override { return dataPath; }
    std::filesystem::path CachePath() const override { return cachePath; }
};

}  // namespace engine
