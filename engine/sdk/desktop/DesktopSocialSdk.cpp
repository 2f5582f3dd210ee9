/*
 * Writes the social SDK's calls to the event journal and reports initialisation as complete after
 * a set delay, in a later frame even when that delay is 0.
 */
#include "engine/sdk/desktop/DesktopSocialSdk.h"

namespace engine::sdk {
namespace {
constexpr const char* Sdk = "social";
}

DesktopSocialSdk::DesktopSocialSdk(World& world, std::shared_ptr<EventJournal> journal, float initSeconds)
    : _journal(std::move(journal)), _scheduler(world), _initSeconds(initSeconds) {}

void DesktopSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    _journal->Write(Sdk, "init");
    _scheduler.After(_initSeconds, [this, onInitComplete = std::move(onInitComplete)] {
        // Set before the callback, so that code run by it already finds the SDK initialised.
        _initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void DesktopSocialSdk::ActivateApp() {
    _journal->Write(Sdk, "activateApp");
}

void DesktopSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const EventParameters& parameters) {
    nlohmann::json data = {{"name", name}};
    // A sum of 0 is still written; the field is left out when no value was given.
    if (valueToSum) data["valueToSum"] = *valueToSum;
    if (!parameters.empty()) data["parameters"] = ToJson(parameters);
    _journal->Write(Sdk, "appEvent", data);
}

}  // namespace engine::sdk
