#pragma once
// Restarts the level from the menu's reload button, armed from the level's start to its end.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Container;
class World;
}  // namespace engine
namespace game::SceneLoading {
class ISceneLoader;
}
namespace game::Audio {
class IAudioService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::Settings {
class MenuController;
}
namespace game::UI {
class GameUi;
}

namespace game::Levels {

class LevelsData;
class ProgressData;

class LevelReloader {
public:
    explicit LevelReloader(engine::Container& container);
    ~LevelReloader();
    LevelReloader(const LevelReloader&) = delete;
    LevelReloader& operator=(const LevelReloader&) = delete;

    void Initialize();
    // Removing a handler that is not subscribed changes nothing.
    void Dispose();
    void Reload();
    Levels::ProgressData& ProgressData() const;

private:
    SceneLoading::ISceneLoader& _sceneLoader;
    engine::Handle<Audio::IAudioService> _audioService;
    SaveLoad::Data::SaveDataHolder& _saveDataHolder;
    engine::Handle<Settings::MenuController> _menuController;
    const LevelsData& _levelsData;
    engine::World* _world;
    engine::SubscriptionId _subscription;
};

}  // namespace game::Levels
