/*
 * Turns analytics calls into journal lines and keeps the state the game can read back: the remote
 * configuration text and the named timers. Initialize leads to LoadRemoteConfigs, at once or after
 * a delay, which settles the text and then raises the ready flag. Timers run on the scheduler's
 * unscaled clock, so they keep counting while the time scale is 0. Ad revenue is journalled from
 * the mediation's own event once a mediation is attached.
 */
#include "engine/sdk/desktop/DesktopGameAnalytics.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::sdk {
namespace {
constexpr const char* Sdk = "game-analytics";
}

std::filesystem::path RemoteConfigLocation::Resolve() const {
    std::error_code ignored;
    auto local = dataFolder / "remote-config.json";
    // The error_code overload makes a failed check count as no override instead of throwing. The
    // content path below is returned unchecked; LoadRemoteConfigs copes with its absence.
    if (std::filesystem::is_regular_file(local, ignored)) return local;
    return contentFolder / "config" / "remote-config.json";
}

DesktopGameAnalytics::DesktopGameAnalytics(World& world, std::shared_ptr<EventJournal> journal,
                                           RemoteConfigLocation remoteConfig)
    : _journal(std::move(journal)), _remoteConfigLocation(std::move(remoteConfig)), _scheduler(world) {}

void DesktopGameAnalytics::Initialize() {
    _journal->Write(Sdk, "initialize");
    // Repeated calls are journalled but do not load the configuration again.
    if (_initialized) return;
    _initialized = true;
    if (_remoteConfigLocation.readySeconds > 0.0f)
        _scheduler.After(_remoteConfigLocation.readySeconds, [this] { LoadRemoteConfigs(); });
    else
        LoadRemoteConfigs();
}

void DesktopGameAnalytics::LoadRemoteConfigs() {
    const auto file = _remoteConfigLocation.Resolve();
    std::ifstream in(file, std::ios::binary);
    // If the file can't be opened, the text keeps its initial {} and still becomes ready, so a
    // game waiting for it is not stuck.
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        _remoteConfigs = text.str();
    } else {
        Log::Warning("Analytics",
                     "No remote configuration at " + file.string() + "; delivering an empty one");
    }
    // The text goes to the game as it is: checking it is the game's business, as with the real service.
    _remoteConfigsReady = true;
    _journal->Write(Sdk, "remoteConfigsReady", {{"file", file.string()}});
}

void DesktopGameAnalytics::NewDesignEvent(std::string_view eventId, const EventFields& customFields) {
    nlohmann::json data = {{"eventId", eventId}};
    if (!customFields.empty()) data["fields"] = ToJson(customFields);
    _journal->Write(Sdk, "design", data);
}

void DesktopGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view part1,
                                               std::string_view part2) {
    // Parts "world1" and "level3" are written as "world1:level3"; the colon stays even when part2
    // is empty.
    _journal->Write(
        Sdk, "progression",
        {{"status", EnumToString(status)}, {"progression", std::string(part1) + ":" + std::string(part2)}});
}

void DesktopGameAnalytics::NewAdEvent(const AdEvent& event) {
    nlohmann::json data = {{"action", EnumToString(event.action)},
                           {"adType", EnumToString(event.type)},
                           {"network", event.networkName},
                           {"placement", event.placement}};
    // Presence is tested, not the value: a given duration of 0 is written, a missing one leaves no
    // field.
    if (event.duration) data["duration"] = *event.duration;
    if (event.error) data["error"] = EnumToString(*event.error);
    _journal->Write(Sdk, "ad", data);
}

void DesktopGameAnalytics::NewResourceEvent(const ResourceEvent& event) {
    nlohmann::json data = {{"flow", EnumToString(event.flow)},
                           {"currency", event.currency},
                           {"amount", event.amount},
                           {"itemType", event.itemType},
                           {"itemId", event.itemId}};
    if (!event.customFields.empty()) data["fields"] = ToJson(event.customFields);
    _journal->Write(Sdk, "resource", data);
}

void DesktopGameAnalytics::StartTimer(std::string_view name) {
    _journal->Write(Sdk, "startTimer", {{"name", name}});
    // Starting a name that already exists discards its counted time and runs it from zero.
    _timers.insert_or_assign(std::string(name), Timer{0, _scheduler.Now()});
}

int64_t DesktopGameAnalytics::StopTimer(std::string_view name) {
    int64_t elapsedMs = 0;
    if (auto it = _timers.find(name); it != _timers.end()) {
        double seconds = it->second.counted;
        if (it->second.runningSince) seconds += _scheduler.Now() - *it->second.runningSince;
        elapsedMs = static_cast<int64_t>(std::llround(seconds * 1000.0));
        _timers.erase(it);
    }
    _journal->Write(Sdk, "stopTimer", {{"name", name}, {"elapsedMs", elapsedMs}});
    return elapsedMs;
}

void DesktopGameAnalytics::PauseTimer(std::string_view name) {
    _journal->Write(Sdk, "pauseTimer", {{"name", name}});
    auto it = _timers.find(name);
    // A second pause has no running stretch to add, so the counted time stays as it is.
    if (it == _timers.end() || !it->second.runningSince) return;
    it->second.counted += _scheduler.Now() - *it->second.runningSince;
    it->second.runningSince.reset();
}

void DesktopGameAnalytics::ResumeTimer(std::string_view name) {
    _journal->Write(Sdk, "resumeTimer", {{"name", name}});
    auto it = _timers.find(name);
    // A running timer keeps its start; overwriting it would lose the seconds since then.
    if (it == _timers.end() || it->second.runningSince) return;
    it->second.runningSince = _scheduler.Now();
}

void DesktopGameAnalytics::AttachAdRevenueHook(std::shared_ptr<IAdMediation> mediation) {
    if (!mediation) return;
    _journal->Write(Sdk, "attachAdRevenueHook");
    _revenueSubscriptions.emplace_back(mediation->RewardedRevenuePaid, [this](const AdInfo& info) {
        _journal->Write(Sdk, "adRevenue",
                        {{"adUnitId", info.adUnitId},
                         {"format", info.format},
                         {"network", info.networkName},
                         {"placement", info.placement},
                         {"revenue", info.revenue},
                         {"currency", "USD"}});
    });
    // Moved last, since the subscription above still needs the pointer.
    _revenueSources.push_back(std::move(mediation));
}

}  // namespace engine::sdk
