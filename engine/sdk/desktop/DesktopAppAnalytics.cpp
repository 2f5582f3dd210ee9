#include "engine/sdk/desktop/DesktopAppAnalytics.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace engine::sdk {
namespace {

constexpr const char* Sdk = "app-analytics";

// The crash reporter lives for the whole process, like the real one: the terminate handler can run
// after every object is gone, so it keeps its own copy of where to write.
struct CrashReporter {
    std::filesystem::path file;
    std::terminate_handler previous = nullptr;
    bool installed = false;
};

CrashReporter& Reporter() {
    static CrashReporter reporter;
    return reporter;
}

[[noreturn]] void ReportFatal() {
    std::string what = "unknown exception";
    if (auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
    } else {
        what = "terminate without an exception";
    }
    {
        std::ofstream out(Reporter().file, std::ios::app | std::ios::binary);
        nlohmann::json line = {{"sdk", Sdk}, {"call", "fatal"}, {"what", what}};
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    Log::Error("Analytics", "Fatal crash reported: " + what);
    if (Reporter().previous) Reporter().previous();
    std::abort();
}

}  // namespace

DesktopAppAnalytics::DesktopAppAnalytics(World& world, std::shared_ptr<EventJournal> journal)
    : _journal(std::move(journal)), _scheduler(world) {}

void DesktopAppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    _journal->Write(Sdk, "checkDependencies");
    _scheduler.After(0, [onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void DesktopAppAnalytics::ReportUncaughtExceptionsAsFatal() {
    _journal->Write(Sdk, "reportUncaughtExceptionsAsFatal");
    auto& reporter = Reporter();
    reporter.file = _journal->File();
    if (!reporter.installed) {
        reporter.installed = true;
        reporter.previous = std::set_terminate(ReportFatal);
    }
}

void DesktopAppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _journal->Write(Sdk, "setCollectionEnabled", {{"enabled", enabled}});
}

void DesktopAppAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    nlohmann::json data = {{"name", name}};
    if (!parameters.empty()) data["parameters"] = ToJson(parameters);
    _journal->Write(Sdk, "event", data);
}

DesktopPushMessaging::DesktopPushMessaging(World& world, std::shared_ptr<EventJournal> journal,
                                           float tokenSeconds)
    : _journal(std::move(journal)), _scheduler(world), _tokenSeconds(tokenSeconds) {}

void DesktopPushMessaging::RequestNotificationPermission() {
    _journal->Write("push", "requestPermission", {{"granted", true}});
    if (_tokenIssued) return;
    _tokenIssued = true;
    _scheduler.After(_tokenSeconds, [this] {
        // A registration token identifies the device: it goes to the subscribers and nowhere else.
        // Drawn outside the game's seeded random source so that it does not shift the game's draws.
        static constexpr char Hex[] = "0123456789abcdef";
        std::random_device device;
        std::string token;
        for (int i = 0; i < 32; ++i)
            token += Hex[device() % 16];
        TokenReceived.Invoke(TokenReceivedEventArgs{std::move(token)});
    });
}

}  // namespace engine::sdk
