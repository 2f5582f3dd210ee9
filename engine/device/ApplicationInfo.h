#pragma once
// What the game knows about itself: its version, whether it runs as the editor build (device unless
// started with --editor) and the folder where it keeps its data. On the desktop the data folder is the
// XDG data home ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share) plus the game's folder,
// unless --data-dir names another; it is created when first asked for.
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

private:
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

    std::string Version() const override { return version; }
    bool IsEditor() const override { return editor; }
    std::filesystem::path PersistentDataPath() const override { return dataPath; }
};

}  // namespace engine
