/*
 * Works on the shared settings record rather than a copy, so a switch changed here is seen by
 * whatever else reads that record. The buttons and marks come from the scene through Fields, the
 * services from Construct. Button listeners are attached in OnCreate and recorded, so that
 * OnDestroy can remove exactly those.
 */
#pragma once
// The settings panel of a level: switches sound effects and music on and off, each choice saved at
// once. Opening it blocks game input and pauses the level until it is closed again.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Button.h"
#include "game/UI/UiPanel.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::Analytics {
class AnalyticsManager;
}
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}

namespace game::Settings {

class SettingsData;

class SettingsPanel : public UI::UiPanel {
public:
    // The object switched on and off by Open and Close; the component itself need not sit on it.
    engine::Handle<engine::Object> _root;
    // Shown while music is off, hidden while it is on.
    engine::Handle<engine::Object> _musicOff;
    engine::Handle<engine::Object> _soundOff;
    engine::Handle<engine::ui::Button> _musicButton;
    engine::Handle<engine::ui::Button> _soundButton;
    // Several buttons may open the panel; each gets its own listener.
    std::vector<engine::Handle<engine::ui::Button>> _openButtons;
    engine::Handle<engine::ui::Button> _closeButton;

    static constexpr auto Fields() {
        using P = SettingsPanel;
        return std::tuple{engine::Field("_root", &P::_root),
                          engine::Field("_musicOff", &P::_musicOff),
                          engine::Field("_soundOff", &P::_soundOff),
                          engine::Field("_musicButton", &P::_musicButton),
                          engine::Field("_soundButton", &P::_soundButton),
                          engine::Field("_openButtons", &P::_openButtons),
                          engine::Field("_closeButton", &P::_closeButton)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Pairs a button with its subscription, as removal needs both.
    struct Listener {
        engine::Handle<engine::ui::Button> button;
        engine::SubscriptionId id;
    };

    SettingsData& Settings() const;
    // Adds a click listener that calls the handler on this panel, and records it for OnDestroy.
    void Listen(const engine::Handle<engine::ui::Button>& button, void (SettingsPanel::*handler)());
    void Open();
    void Close();
    void ChangeSound();
    void ChangeMusic();
    // Shared by both switches: the caller picks the setting, its off mark and the report to send,
    // and all three must belong together.
    void Toggle(Utilities::Reactives::ReactiveProperty<bool>& setting,
                const engine::Handle<engine::Object>& offMark,
                void (Analytics::AnalyticsManager::*reportOff)());

    // Both are null until Construct fills them, and the panel does not own them.
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    std::vector<Listener> _listeners;
};

}  // namespace game::Settings
