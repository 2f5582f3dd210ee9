#include "game/Settings/MenuController.h"

namespace game::Settings {

void MenuController::Construct() {
    if (_built) return;
    _built = true;
    for (const auto& panel : _panels) {
        if (!panel) continue;
        std::type_index key = typeid(*panel.Get());
        if (_panelsDictionary.count(key))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            engine::Demangle(key.name()));
        _panelsDictionary.emplace(key, panel);
    }
}

bool MenuController::IsGameInputBlocked() const {
    for (const auto& panel : _panels)
        if (panel && panel->IsGameInputBlocked()) return true;
    return false;
}

bool MenuController::IsGamePaused() const {
    for (const auto& panel : _panels)
        if (panel && panel->IsGamePaused()) return true;
    return false;
}

void MenuController::OnCreate() {
    if (_reloadLevelButton) _reloadListener = _reloadLevelButton->AddListener([this] { InvokeReloadButtonClicked(); });
}

void MenuController::OnDestroy() {
    if (_reloadLevelButton) _reloadLevelButton->RemoveListener(_reloadListener);
}

void MenuController::InvokeReloadButtonClicked() {
    if (!ReloadButtonClicked.Empty()) ReloadButtonClicked.Invoke();
}

}  // namespace game::Settings
