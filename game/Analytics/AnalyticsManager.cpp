/*
 * Forwards game events to two injected back ends, the second of which comes up asynchronously.
 * Construct has to run before OnCreate, which already uses both back ends. The first manager
 * created claims _instance and starts them, and the result of the dependency check arrives later
 * in OnDependenciesChecked. Events with a game analytics counterpart go there first and then to
 * app analytics; calls without fields reach the latter through LogEvent and its editor check.
 */
#include "game/Analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/HostInfo.h"

namespace game::Analytics {

using engine::sdk::DependencyStatus;
using engine::sdk::ProgressionStatus;

engine::Handle<AnalyticsManager> AnalyticsManager::_instance;

void AnalyticsManager::Construct(engine::Container& container) {
    _gameAnalytics = container.ResolveShared<engine::sdk::IGameAnalytics>();
    _appAnalytics = container.ResolveShared<engine::sdk::IAppAnalytics>();
    _isEditor = engine::sdk::IsEditor(container);
}

engine::sdk::IGameAnalytics& AnalyticsManager::GameAnalytics() const {
    if (!_gameAnalytics)
        throw engine::InvalidOperationException("AnalyticsManager has no game analytics bound");
    return *_gameAnalytics;
}

engine::sdk::IAppAnalytics& AnalyticsManager::AppAnalytics() const {
    if (!_appAnalytics)
        throw engine::InvalidOperationException("AnalyticsManager has no app analytics bound");
    return *_appAnalytics;
}

void AnalyticsManager::OnCreate() {
    // A second manager leaves before touching either back end, so it neither replaces _instance
    // nor repeats the start-up calls while the first one lives.
    if (_instance) {
        Owner().Destroy();
        return;
    }
    _instance = engine::HandleOf(*this);
    Owner().MarkPersistent();

    GameAnalytics().Initialize();
    // The result comes back on a later frame: it must not reach a manager that is gone by then.
    AppAnalytics().CheckAndFixDependencies([self = engine::HandleOf(*this)](DependencyStatus status) {
        if (AnalyticsManager* manager = self.Get()) manager->OnDependenciesChecked(status);
    });
}

void AnalyticsManager::OnDestroy() {
    // A duplicate that removed itself in OnCreate can end here too; without the comparison it
    // would clear the handle of the manager that stays.
    if (_instance.Get() == this) _instance.Reset();
}

void AnalyticsManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all app analytics dependencies: " +
                           engine::EnumToString(status));
    } else {
        AppAnalytics().ReportUncaughtExceptionsAsFatal();
        AppAnalytics().SetAnalyticsCollectionEnabled(true);
        _appAnalyticsInitialized = true;
        engine::Log::Info("App analytics initialized");
    }
    // Set after a failed check as well, so code waiting for Initialized is not held up for good;
    // AppAnalyticsInitialized stays false in that case.
    _initialized = true;
}

void AnalyticsManager::DesignEvent(std::string_view eventName) {
    GameAnalytics().NewDesignEvent(eventName, {});
    LogEvent(eventName);
}

void AnalyticsManager::DesignEvent(std::string_view eventName, const EventFields& parameters) {
    GameAnalytics().NewDesignEvent(eventName, parameters);
    // Fields map one to one, in their own iteration order; an empty set still sends the event,
    // just without parameters.
    engine::sdk::EventParameters appParameters;
    appParameters.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        appParameters.push_back({name, value});
    AppAnalytics().LogEvent(eventName, appParameters);
}

void AnalyticsManager::LogLevelStart(std::string_view lvl) {
    // Game analytics takes the level as a separate argument, while app analytics gets an event
    // built from it by LevelStarted.
    GameAnalytics().NewProgressionEvent(ProgressionStatus::Start, Events::LevelProgression, lvl);
    LogEvent(Events::LevelStarted(lvl));
}

void AnalyticsManager::LogLevelEnd(std::string_view lvl) {
    GameAnalytics().NewProgressionEvent(ProgressionStatus::Complete, Events::LevelProgression, lvl);
    LogEvent(Events::LevelEnded(lvl));
}

void AnalyticsManager::LogSoundOff() {
    LogEvent(Events::SoundOff);
}

void AnalyticsManager::LogMusicOff() {
    LogEvent(Events::MusicOff);
}

void AnalyticsManager::LogLvlReset() {
    LogEvent(Events::RestartLvl);
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    // The flag is tested before the back end is fetched, so in the editor an unbound app analytics
    // does not throw here.
    if (!_isEditor) AppAnalytics().LogEvent(eventName, {});
}

}  // namespace game::Analytics

ENGINE_REGISTER_COMPONENT(game::Analytics::AnalyticsManager, "AnalyticsManager")
