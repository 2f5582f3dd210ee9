/*
 * Keeps what the game sends to analytics in public fields that a test reads directly, and holds
 * back the answer to the dependency check. CheckAndFixDependencies only counts the request and
 * stores the callback; CompleteDependencyCheck later runs it, synchronously, with the status the
 * test picks.
 */
#pragma once
// A scripted app-analytics SDK for tests: the dependency check finishes when the test says so.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AppAnalytics.h"

namespace engine::sdk {

class FakeAppAnalytics : public IAppAnalytics {
public:
    struct Logged {
        std::string name;
        EventParameters parameters;
        friend bool operator==(const Logged&, const Logged&) = default;
    };

    int dependencyChecks = 0;
    bool crashReportingOn = false;
    // Empty until the game makes a choice, so a test can tell "never set" from "set to false".
    std::optional<bool> collectionEnabled;
    std::vector<Logged> events;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
        ++dependencyChecks;
        _pendingCheck = std::move(onChecked);
    }
    void ReportUncaughtExceptionsAsFatal() override { crashReportingOn = true; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    bool IsCheckPending() const { return static_cast<bool>(_pendingCheck); }
    // Delivers the result of the outstanding check (once).
    void CompleteDependencyCheck(DependencyStatus status) {
        auto callback = std::move(_pendingCheck);
        // Emptied before the call: IsCheckPending already reads false inside the callback, and a
        // new check requested from there keeps its own callback instead of having it cleared
        // afterwards.
        _pendingCheck = nullptr;
        if (callback) callback(status);
    }

private:
    std::function<void(DependencyStatus)> _pendingCheck;
};

}  // namespace engine::sdk
