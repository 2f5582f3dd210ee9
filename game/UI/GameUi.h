#pragma once
// The level's interface root: answers whether game input is blocked and, each frame, turns a change
// of the paused answer into the time scale and a pause or resume of sound effects.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"

namespace game::Audio {
class IAudioService;
}
namespace game::Recipes {
class RecipesView;
}
namespace game::Settings {
class MenuController;
}
namespace game::Tutorials::View {
class TutorialsView;
}

namespace game::UI {

class GameUi : public engine::Component {
public:
    engine::Handle<Recipes::RecipesView> RecipesView;
    engine::Handle<Settings::MenuController> _menuController;
    engine::Handle<Tutorials::View::TutorialsView> TutorialsView;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("RecipesView", &GameUi::RecipesView),
                          engine::Field("MenuController", &GameUi::_menuController),
                          engine::Field("TutorialsView", &GameUi::TutorialsView)};
    }

    Settings::MenuController* MenuController() const { return _menuController.Get(); }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool IsGameInputBlocked() const;

private:
    bool IsGamePaused() const;

    engine::Handle<Audio::IAudioService> _audioService;
    bool _gameWasPaused = false;
};

}  // namespace game::UI
