#pragma once
// Opening a link in the browser. Only http and https links open: anything else (file:, javascript:,
// custom schemes, text with spaces or control characters) is refused with a warning, so content can
// never make the game launch a local program or file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the link was handed to the system.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// "http://" or "https://" (any case) followed by a host, with no whitespace or control characters.
bool IsOpenableUrl(std::string_view url);
// The link as it may be written to the log (control characters replaced).
std::string UrlForLog(std::string_view url);

class DesktopUrlOpener : public IUrlOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;
    // The launcher hands the link to the system (SDL_OpenURL unless a test gives another).
    explicit DesktopUrlOpener(Launcher launcher = nullptr);
    bool OpenUrl(std::string_view url) override;

private:
    Launcher _launch;
};

class FakeUrlOpener : public IUrlOpener {
public:
    bool result = true;  // what an accepted link answers
    std::vector<std::string> opened;
    std::vector<std::string> refused;
    bool OpenUrl(std::string_view url) override;
};

}  // namespace engine
