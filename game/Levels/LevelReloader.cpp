/*
 * Reloads the current level's scene when the menu's reload button is clicked. The constructor
 * collects the services, Initialize subscribes to the button and Dispose unsubscribes, also from
 * the destructor, because the handler captures this object.
 */
#include "game/Levels/LevelReloader.h"

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/IAudioService.h"
#include "game/Levels/LevelsData.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SceneLoading/ISceneLoader.h"
#include "game/Settings/MenuController.h"
#include "game/UI/GameUi.h"

namespace game::Levels {

LevelReloader::LevelReloader(engine::Container& c)
    : _sceneLoader(c.Resolve<SceneLoading::ISceneLoader>()),
      _audioService(c.ResolveHandle<Audio::IAudioService>()),
      _saveDataHolder(c.Resolve<SaveLoad::Data::SaveDataHolder>()),
      _menuController(engine::HandleOf(c.Resolve<UI::GameUi>().MenuController())),
      _levelsData(c.Resolve<LevelsData>()),
      _world(c.TryResolve<engine::World>()) {}

LevelReloader::~LevelReloader() {
    Dispose();
}

ProgressData& LevelReloader::ProgressData() const {
    return *_saveDataHolder.ProgressData;
}

void LevelReloader::Initialize() {
    // A second call while subscribed adds no second handler, so one click cannot reload twice.
    if (!_menuController || _subscription) return;
    _subscription = _menuController->ReloadButtonClicked.Add([this] { Reload(); });
}

void LevelReloader::Dispose() {
    // The menu may be freed before the reloader when the scene is torn down.
    if (_menuController && _subscription) _menuController->ReloadButtonClicked.Remove(_subscription);
    _subscription = {};
}

void LevelReloader::Reload() {
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->LogLvlReset();
    // The time scale is set on the world, so a changed one is put back to 1 before the scene loads
    // again.
    if (_world) _world->GetTime().SetTimeScale(1.0f);
    _audioService->StopAndClearEffects();
    // Level still names the level being played, because the controller disposes this reloader in
    // the same run that advances it.
    _sceneLoader.LoadSceneAsync(_levelsData.GetLevelName(ProgressData().Level));
}

}  // namespace game::Levels
