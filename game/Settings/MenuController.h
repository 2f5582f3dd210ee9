#pragma once
// The in-level menu: the registry of the level's panels by exact type, whether any of them blocks or
// pauses the game, the restart button and the level's progress bar.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "game/UI/PanelRegistry.h"

namespace game::LevelProgress {
class LevelProgressBarManager;
}

namespace game::Settings {

class MenuController : public engine::Component {
public:
    std::vector<engine::Handle<UI::UiPanel>> _panels;
    engine::Handle<engine::ui::Button> _reloadLevelButton;
    engine::Handle<LevelProgress::LevelProgressBarManager> _levelProgressBar;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_panels", &MenuController::_panels),
                          engine::Field("_reloadLevelButton", &MenuController::_reloadLevelButton),
                          engine::Field("_levelProgressBar", &MenuController::_levelProgressBar)};
    }

    engine::Event<> ReloadButtonClicked;

    // Builds the registry; the interface root calls it from its own injection. Runs once.
    using engine::Component::Construct;
    void Construct() { _registry.Build(_panels); }

    // The panel whose exact type is T. Throws KeyNotFoundException when the scene lists none.
    template <class T>
    T& GetPanel() {
        Construct();
        return _registry.Get<T>();
    }

    bool IsGameInputBlocked() const { return UI::PanelRegistry::AnyBlocksInput(_panels); }
    bool IsGamePaused() const { return UI::PanelRegistry::AnyPauses(_panels); }
    LevelProgress::LevelProgressBarManager* LevelProgressBar() const { return _levelProgressBar.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InvokeReloadButtonClicked();

    UI::PanelRegistry _registry;
    engine::SubscriptionId _reloadListener{};
};

}  // namespace game::Settings
