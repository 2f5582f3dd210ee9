/*
 * Turns the restart button's click into an event that other code can subscribe to, so subscribers
 * need not know the button. OnCreate attaches the click listener and OnDestroy takes it off again.
 * The progress bar is only held here and handed out on request.
 */
#pragma once
// The in-level menu: the level's panels (see PanelHolder), the restart button and the level's progress
// bar.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "game/UI/PanelHolder.h"

namespace game::LevelProgress {
class LevelProgressBarManager;
}

namespace game::Settings {

class MenuController : public UI::PanelHolder {
public:
    engine::Handle<engine::ui::Button> _reloadLevelButton;
    engine::Handle<LevelProgress::LevelProgressBarManager> _levelProgressBar;

    static constexpr auto Fields() {
        // The base class's fields come first and must stay in the tuple, or the panels would no
        // longer be listed.
        return std::tuple_cat(
            UI::PanelHolder::Fields(),
            std::tuple{engine::Field("_reloadLevelButton", &MenuController::_reloadLevelButton),
                       engine::Field("_levelProgressBar", &MenuController::_levelProgressBar)});
    }

    engine::Event<> ReloadButtonClicked;

    LevelProgress::LevelProgressBarManager* LevelProgressBar() const { return _levelProgressBar.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InvokeReloadButtonClicked();

    // Kept from OnCreate, since OnDestroy needs it to remove the listener.
    engine::SubscriptionId _reloadListener{};
};

}  // namespace game::Settings
