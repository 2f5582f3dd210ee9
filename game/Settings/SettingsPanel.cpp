/*
 * Connects the panel's buttons to their handlers and keeps the settings record, the off marks and
 * the save in step. Construct must run before OnCreate, which already reads the record to set the
 * marks. Each click on a switch then goes through Toggle, while Open and Close change the panel,
 * the input block and the pause together.
 */
#include "game/Settings/SettingsPanel.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/Settings/SettingsData.h"

namespace game::Settings {
namespace {

void Show(const engine::Handle<engine::Object>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

}  // namespace

void SettingsPanel::Construct(engine::Container& container) {
    _saveLoadService = &container.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
}

// Looks the record up on each call: the start-up load can put a new object in the holder, so a
// stored reference could be left pointing at the old one.
SettingsData& SettingsPanel::Settings() const {
    return *_saveDataHolder->SettingsData;
}

void SettingsPanel::OnCreate() {
    Listen(_musicButton, &SettingsPanel::ChangeMusic);
    Listen(_soundButton, &SettingsPanel::ChangeSound);
    Listen(_closeButton, &SettingsPanel::Close);
    for (const auto& button : _openButtons)
        Listen(button, &SettingsPanel::Open);
    // The marks show the off state, hence the negation: with Sound true its mark is hidden.
    Show(_soundOff, !Settings().Sound.Value());
    Show(_musicOff, !Settings().Music.Value());
}

void SettingsPanel::OnDestroy() {
    // The listeners capture this, so they must not outlive the panel; a button that no longer
    // resolves is skipped.
    for (const Listener& listener : _listeners)
        if (auto* button = listener.button.Get()) button->RemoveClickListener(listener.id);
    _listeners.clear();
}

void SettingsPanel::Listen(const engine::Handle<engine::ui::Button>& button,
                           void (SettingsPanel::*handler)()) {
    // An unset button is simply left out, so a level may lack some of them.
    if (!button) return;
    _listeners.push_back({button, button->AddClickListener([this, handler] { (this->*handler)(); })});
}

void SettingsPanel::Open() {
    if (_root) _root->SetActive(true);
    SetGameInputBlocked(true);
    SetGamePaused(true);
}

void SettingsPanel::Close() {
    if (_root) _root->SetActive(false);
    SetGameInputBlocked(false);
    SetGamePaused(false);
}

void SettingsPanel::ChangeSound() {
    Toggle(Settings().Sound, _soundOff, &Analytics::AnalyticsManager::LogSoundOff);
}

void SettingsPanel::ChangeMusic() {
    Toggle(Settings().Music, _musicOff, &Analytics::AnalyticsManager::LogMusicOff);
}

// Switching off is reported, switching on is not; either way the record is saved at once.
void SettingsPanel::Toggle(Utilities::Reactives::ReactiveProperty<bool>& setting,
                           const engine::Handle<engine::Object>& offMark,
                           void (Analytics::AnalyticsManager::*reportOff)()) {
    if (setting.Value()) {
        // Without an analytics instance the report is dropped, but the setting still changes and
        // is saved.
        if (auto* analytics = Analytics::AnalyticsManager::Instance()) (analytics->*reportOff)();
        setting.SetValue(false);
    } else {
        setting.SetValue(true);
    }
    // Read after the change: Sound going from true to false gives a shown mark.
    Show(offMark, !setting.Value());
    _saveLoadService->Save(_saveDataHolder->SettingsData);
}

}  // namespace game::Settings

ENGINE_REGISTER_COMPONENT(game::Settings::SettingsPanel, "SettingsPanel")
