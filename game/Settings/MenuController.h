#pragma once
// The in-level menu: the registry of the level's panels by exact type, whether any of them blocks or
// pauses the game, the restart button and the level's progress bar.
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "game/UI/UiPanel.h"

namespace game::LevelProgress {
class LevelProgressBarManager;
}

namespace game::Settings {

class MenuController : public engine::Component {
public:
    std::vector<engine::Handle<UI::UiPanel>> _panels;
    engine::Handle<engine::Button> _reloadLevelButton;
    engine::Handle<LevelProgress::LevelProgressBarManager> _levelProgressBar;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_panels", &MenuController::_panels),
                          engine::Field("_reloadLevelButton", &MenuController::_reloadLevelButton),
                          engine::Field("_levelProgressBar", &MenuController::_levelProgressBar)};
    }

    engine::Event<> ReloadButtonClicked;

    // Builds the registry; the interface root calls it from its own injection. Runs once.
    void Construct();

    // The panel whose exact type is T. Throws KeyNotFoundException when the scene lists none.
    template <class T>
    T& GetPanel() {
        Construct();
        auto it = _panelsDictionary.find(typeid(T));
        if (it == _panelsDictionary.end() || !it->second)
            throw engine::KeyNotFoundException("The given key '" + engine::TypeName<T>() +
                                               "' was not present in the dictionary.");
        return static_cast<T&>(*it->second);
    }

    bool IsGameInputBlocked() const;
    bool IsGamePaused() const;
    LevelProgress::LevelProgressBarManager* LevelProgressBar() const { return _levelProgressBar.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InvokeReloadButtonClicked();

    bool _built = false;
    std::unordered_map<std::type_index, engine::Handle<UI::UiPanel>> _panelsDictionary;
    engine::ButtonListenerId _reloadListener{};
};

}  // namespace game::Settings
