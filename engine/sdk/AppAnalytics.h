#pragma once
// The app-analytics and crash-reporting SDK. It must pass its dependency check before anything else
// is used; the check's result arrives later on the main thread.
#include <functional>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/sdk/EventData.h"

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// The SDK's standard ad-impression event and its parameters.
namespace AppAnalyticsNames {
inline constexpr std::string_view AdImpressionEvent = "ad_impression";
inline constexpr std::string_view CurrencyParameter = "currency";
inline constexpr std::string_view ValueParameter = "value";
}  // namespace AppAnalyticsNames

class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    // Uncaught exceptions end the process as a reported fatal crash.
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

}  // namespace engine::sdk

ENGINE_ENUM_NAMES(engine::sdk::DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid,
                  UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableUpdateRequired,
                  UnavailableOther)
