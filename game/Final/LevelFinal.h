#pragma once
// The end-of-level sequence of a level scene. For now it goes straight to the next level; the laid-out
// dish, the applause and the reward panel come with the end-of-level work.
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game::SceneLoading {
class ISceneLoader;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::Levels {
class LevelsData;
}

namespace game::Final {

class LevelFinal : public engine::Component {
public:
    void Construct(engine::Container& container) override;
    // Ends with the request to load the next level (the saved index already points at it).
    engine::Task<> ShowResult();
    void InstantlyEnd();

private:
    void LoadNextLevel();

    SceneLoading::ISceneLoader* _sceneLoader = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    const Levels::LevelsData* _levelsData = nullptr;
};

}  // namespace game::Final
