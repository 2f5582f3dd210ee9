#include "engine/sdk/desktop/DesktopSdks.h"

#include <cstdlib>
#include <string_view>

#include "engine/sdk/desktop/DesktopAppAnalytics.h"
#include "engine/sdk/desktop/DesktopGameAnalytics.h"
#include "engine/sdk/desktop/DesktopSocialSdk.h"

namespace engine::sdk {

void ApplyEnvironment(DesktopAdSettings& settings) {
    // An unset variable leaves failLoads alone; a value other than "1", such as "0" or "true",
    // turns it off.
    if (const char* value = std::getenv(FailAdLoadsVariable))
        settings.failLoads = std::string_view(value) == "1";
}

void BindDesktopSdks(Container& container, World& world, DesktopSdkSettings settings) {
    auto journal = std::make_shared<EventJournal>(settings.dataFolder / AnalyticsJournalFileName);
    container.BindFactory<IAdMediation>([&world, settings](Container& c) {
        std::shared_ptr<IAdPresenter> presenter = settings.adPresenter;
        // Looked up on resolve, so the presenter may be bound after this function has run. With
        // none, DesktopAdMediation falls back to NullAdPresenter.
        if (!presenter && c.HasBinding<IAdPresenter>()) presenter = c.ResolveShared<IAdPresenter>();
        return std::make_shared<DesktopAdMediation>(world, std::move(presenter), settings.ads);
    });
    container.BindFactory<IGameAnalytics>([&world, journal, settings](Container&) {
        return std::make_shared<DesktopGameAnalytics>(
            world, journal,
            RemoteConfigLocation{settings.dataFolder, settings.contentFolder, settings.remoteConfigSeconds});
    });
    container.BindFactory<IAppAnalytics>(
        [&world, journal](Container&) { return std::make_shared<DesktopAppAnalytics>(world, journal); });
    container.BindFactory<IPushMessaging>(
        [&world, journal](Container&) { return std::make_shared<DesktopPushMessaging>(world, journal); });
    container.BindFactory<ISocialSdk>(
        [&world, journal](Container&) { return std::make_shared<DesktopSocialSdk>(world, journal); });
}

}  // namespace engine::sdk
