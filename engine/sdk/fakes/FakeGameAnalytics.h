/*
 * Keeps the game's analytics calls in one list per kind, in call order, for a test to compare with
 * what it expects. Nothing is measured: the four timer methods write prefixed strings to one
 * shared list, so the order of starts, pauses and stops can be checked across timers, while
 * StopTimer answers from a table the test fills.
 */
#pragma once
// A scripted game-analytics SDK for tests: it records every call; the remote configuration and its
// ready flag, and what each timer reports when stopped, are set by the test.
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/GameAnalytics.h"

namespace engine::sdk {

class FakeGameAnalytics : public IGameAnalytics {
public:
    // Owns copies of the id and fields, so a record stays valid after the caller's string_view is
    // gone; the defaulted equality lets a test compare whole events.
    struct Design {
        std::string eventId;
        EventFields fields;
        friend bool operator==(const Design&, const Design&) = default;
    };
    struct Progression {
        ProgressionStatus status;
        std::string part1, part2;
        friend bool operator==(const Progression&, const Progression&) = default;
    };

    int initializeCalls = 0;
    std::vector<Design> designEvents;
    std::vector<Progression> progressionEvents;
    std::vector<AdEvent> adEvents;
    std::vector<ResourceEvent> resourceEvents;
    std::vector<std::string> timerCalls;  // "start:adTimer", "stop:adTimer", "pause:...", "resume:..."
    // The transparent comparator lets StopTimer look up a string_view without building a string
    // first.
    std::map<std::string, int64_t, std::less<>> timerElapsed;  // what StopTimer returns
    // Shared pointers, so an attached mediation stays alive at least as long as its entry here.
    std::vector<std::shared_ptr<IAdMediation>> adRevenueHooks;

    bool remoteConfigsReady = false;
    std::string remoteConfigs = "{}";

    void Initialize() override { ++initializeCalls; }
    void NewDesignEvent(std::string_view eventId, const EventFields& customFields) override {
        designEvents.push_back({std::string(eventId), customFields});
    }
    void NewProgressionEvent(ProgressionStatus status, std::string_view part1,
                             std::string_view part2) override {
        progressionEvents.push_back({status, std::string(part1), std::string(part2)});
    }
    void NewAdEvent(const AdEvent& event) override { adEvents.push_back(event); }
    void NewResourceEvent(const ResourceEvent& event) override { resourceEvents.push_back(event); }
    void StartTimer(std::string_view name) override { timerCalls.push_back("start:" + std::string(name)); }
    int64_t StopTimer(std::string_view name) override {
        timerCalls.push_back("stop:" + std::string(name));
        // A name missing from the table gives 0, whether or not the timer was started. With
        // "adTimer" set to 30, each stop returns 30, because the entry is read and not removed.
        auto it = timerElapsed.find(name);
        return it == timerElapsed.end() ? 0 : it->second;
    }
    void PauseTimer(std::string_view name) override { timerCalls.push_back("pause:" + std::string(name)); }
    void ResumeTimer(std::string_view name) override { timerCalls.push_back("resume:" + std::string(name)); }
    void AttachAdRevenueHook(std::shared_ptr<IAdMediation> mediation) override {
        adRevenueHooks.push_back(std::move(mediation));
    }
    bool IsRemoteConfigsReady() const override { return remoteConfigsReady; }
    // Does not look at remoteConfigsReady: the content is returned as it stands even while the
    // flag is false.
    std::string GetRemoteConfigsContentAsString() const override { return remoteConfigs; }
};

}  // namespace engine::sdk
