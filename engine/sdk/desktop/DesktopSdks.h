#pragma once
// Binds the desktop stand-ins of every outside SDK in a container, sharing one event journal
// (analytics.jsonl in the data folder). Each stand-in is created on first resolve.
#include <filesystem>
#include <memory>

#include "engine/di/Container.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/desktop/DesktopAdMediation.h"

namespace engine::sdk {

struct DesktopSdkSettings {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    DesktopAdSettings ads;
    // None: the IAdPresenter bound in the container (the app binds the drawn one), else ads draw nothing
    // and only keep their time.
    std::shared_ptr<IAdPresenter> adPresenter;
    // Seconds after Initialize until the remote configuration is ready; 0 makes it ready at once.
    float remoteConfigSeconds = 0.0f;
};

inline constexpr const char* AnalyticsJournalFileName = "analytics.jsonl";
// Set to 1 to make every desktop ad load fail (to watch the game's retries).
inline constexpr const char* FailAdLoadsVariable = "COOKING_AD_LOADS_FAIL";

// Reads FailAdLoadsVariable into the settings.
void ApplyEnvironment(DesktopAdSettings& settings);

// Binds IAdMediation, IGameAnalytics, IAppAnalytics, IPushMessaging and ISocialSdk.
void BindDesktopSdks(Container& container, World& world, DesktopSdkSettings settings);

}  // namespace engine::sdk
