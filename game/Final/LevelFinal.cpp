#include "game/Final/LevelFinal.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Levels/LevelsData.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SceneLoading/ISceneLoader.h"

namespace game::Final {

void LevelFinal::Construct(engine::Container& c) {
    _sceneLoader = &c.Resolve<SceneLoading::ISceneLoader>();
    _saveDataHolder = &c.Resolve<SaveLoad::Data::SaveDataHolder>();
    _levelsData = &c.Resolve<Levels::LevelsData>();
}

engine::Task<> LevelFinal::ShowResult() {
    LoadNextLevel();
    co_return;
}

void LevelFinal::InstantlyEnd() { LoadNextLevel(); }

void LevelFinal::LoadNextLevel() {
    _sceneLoader->LoadSceneAsync(_levelsData->GetLevelName(_saveDataHolder->ProgressData->Level));
}

}  // namespace game::Final

ENGINE_REGISTER_COMPONENT(game::Final::LevelFinal, "LevelFinal")
