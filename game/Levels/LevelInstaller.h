#pragma once
// The level scene's installer: makes the scene's controller, interface root and clock injectable
// and creates the level's reloader.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/SceneInstaller.h"

namespace game::NewScripts {
class CookingGameController;
}
namespace game::UI {
class GameUi;
}
namespace game::TimeLimit {
class LevelTimeLimit;
}

namespace game::Levels {

class LevelInstaller : public engine::SceneInstaller {
public:
    engine::Handle<NewScripts::CookingGameController> _cookingGameController;
    engine::Handle<UI::GameUi> _gameUi;
    engine::Handle<TimeLimit::LevelTimeLimit> _timeLimit;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_cookingGameController", &LevelInstaller::_cookingGameController),
                          engine::Field("_gameUi", &LevelInstaller::_gameUi),
                          engine::Field("_timeLimit", &LevelInstaller::_timeLimit)};
    }

    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::Levels
