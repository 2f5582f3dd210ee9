#pragma once
// Starts the two analytics back ends (game analytics, and app analytics with crash reporting) and
// sends the game's events to them. One manager lives for the whole run, published as Instance; a
// second one, from another scene's copy, removes itself.
#include <memory>
#include <string_view>

#include "engine/objects/Component.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/GameAnalytics.h"
#include "game/Analytics/AnalyticsEvents.h"

namespace game::Analytics {

class AnalyticsManager : public engine::Component {
public:
    // The live manager, or null.
    static AnalyticsManager* Instance() { return _instance.Get(); }

    // True once the app-analytics dependency check has finished, whatever it found.
    bool Initialized() const { return _initialized; }
    // True once app analytics can be used.
    bool AppAnalyticsInitialized() const { return _appAnalyticsInitialized; }

    // A design event; on a device also an app-analytics event of the same name.
    void DesignEvent(std::string_view eventName);
    // A design event with these fields, and an app-analytics event with one text parameter per field
    // (in the editor too).
    void DesignEvent(std::string_view eventName, const EventFields& parameters);
    void LogLevelStart(std::string_view lvl);
    void LogLevelEnd(std::string_view lvl);
    void LogSoundOff();
    void LogMusicOff();
    void LogLvlReset();

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    // App analytics without parameters, only on a device.
    void LogEvent(std::string_view eventName);
    void OnDependenciesChecked(engine::sdk::DependencyStatus status);
    // The back ends; a manager whose injection failed throws instead of touching nothing.
    engine::sdk::IGameAnalytics& GameAnalytics() const;
    engine::sdk::IAppAnalytics& AppAnalytics() const;

    static engine::Handle<AnalyticsManager> _instance;

    std::shared_ptr<engine::sdk::IGameAnalytics> _gameAnalytics;
    std::shared_ptr<engine::sdk::IAppAnalytics> _appAnalytics;
    bool _isEditor = false;
    bool _initialized = false;
    bool _appAnalyticsInitialized = false;
};

}  // namespace game::Analytics
