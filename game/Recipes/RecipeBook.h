#pragma once
// The recipe book button: opens the page of the stage being played, and opens by itself shortly after
// the start of the first levels. A stage without a page keeps the book shut.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/Recipes/RecipeBookConfig.h"

namespace game::Audio {
class IAudioService;
}
namespace game::Levels {
class ProgressData;
}
namespace game::NewScripts {
class CookingGameController;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::UI {
class GameUi;
}

namespace game::Recipes {

class RecipesView;

class RecipeBook : public engine::Component {
public:
    static constexpr float AutoOpenDelay = 0.1f;

    engine::AssetRef<RecipeBookConfig> _config;
    engine::Handle<engine::ui::Button> _button;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_config", &RecipeBook::_config),
                          engine::Field("_button", &RecipeBook::_button)};
    }

    engine::Event<> Opened;

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    // Lets the book open while game input is blocked (a tutorial pointing at it).
    void SetIgnoreBlockedInput(bool value) { _ignoreBlockedInput = value; }

private:
    Levels::ProgressData& ProgressData() const;
    engine::Task<> OpenLater();
    engine::Task<> SendPageAhead();
    void OnButtonClicked();
    void OnCloseRequested();
    int CurrentPage() const;

    engine::Handle<Audio::IAudioService> _audioService;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    engine::Handle<UI::GameUi> _gameUi;
    engine::Handle<RecipesView> _recipesView;
    engine::Handle<NewScripts::CookingGameController> _cookingGameController;
    bool _ignoreBlockedInput = false;
    engine::SubscriptionId _click{};
    engine::ScopedSubscription _closeRequested;
};

}  // namespace game::Recipes
