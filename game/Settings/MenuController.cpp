/*
 * Forwards clicks on the restart button to ReloadButtonClicked, from OnCreate until OnDestroy.
 */
#include "game/Settings/MenuController.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/LevelProgress/LevelProgressBarManager.h"

namespace game::Settings {

void MenuController::OnCreate() {
    if (_reloadLevelButton)
        _reloadListener = _reloadLevelButton->AddClickListener([this] { InvokeReloadButtonClicked(); });
}

void MenuController::OnDestroy() {
    // The listener captures this, so it is removed before the component goes; without a button
    // none was added.
    if (_reloadLevelButton) _reloadLevelButton->RemoveClickListener(_reloadListener);
}

void MenuController::InvokeReloadButtonClicked() {
    if (!ReloadButtonClicked.Empty()) ReloadButtonClicked.Invoke();
}

}  // namespace game::Settings

ENGINE_REGISTER_COMPONENT(game::Settings::MenuController, "MenuController")
