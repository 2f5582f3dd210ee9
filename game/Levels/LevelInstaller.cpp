/*
 * Publishes three objects of the level scene in the container, dereferencing each handle
 * unchecked, so all three must be set. LevelReloader's constructor needs the GameUi bound here.
 */
#include "game/Levels/LevelInstaller.h"

#include "engine/di/Container.h"
#include "game/Levels/LevelReloader.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/UI/GameUi.h"

namespace game::Levels {

void LevelInstaller::InstallBindings(engine::Container& container) {
    container.BindExisting<NewScripts::CookingGameController>(*_cookingGameController);
    container.BindExisting<UI::GameUi>(*_gameUi);
    container.BindExisting<TimeLimit::LevelTimeLimit>(*_timeLimit);
    container.BindSingle<LevelReloader>();
}

}  // namespace game::Levels
