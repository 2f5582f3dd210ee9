/*
 * Connects the buttons that are set to development shortcuts, then destroys its own object within
 * the same OnCreate. Construct has to come first, since OnCreate asks the application whether it
 * is the editor. Listen records each subscription with its button, and OnDestroy uses those
 * records to detach them. The shortcuts work on the save folder, or on the cooking controller and
 * the active scene's step items and ovens.
 */
#include "game/Dev/CheatPanel.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/ApplicationInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "game/Oven/Oven.h"

namespace game::Dev {

void CheatPanel::Construct(engine::Container& container) {
    _application = container.ResolveShared<engine::IApplicationInfo>();
}

void CheatPanel::OnCreate() {
    Listen(_clearPrefsButton, &CheatPanel::ClearPrefs);
    Listen(_completeLevelButton, &CheatPanel::CompleteLevel);
    Listen(_completeStepButton, &CheatPanel::CompleteStep);
    if (_application->IsEditor() && !_showInEditor)
        if (auto* background = _background.Get()) background->Destroy();
    // The shortcuts are for development only: the panel never outlives its first frame.
    Owner().Destroy();
}

void CheatPanel::OnDestroy() {
    // A button may be destroyed before the panel, so each handle is checked again here.
    for (const auto& [button, id] : _listeners)
        if (auto* live = button.Get()) live->RemoveClickListener(id);
    _listeners.clear();
}

void CheatPanel::Listen(const engine::Handle<engine::ui::Button>& button, void (CheatPanel::*shortcut)()) {
    if (auto* live = button.Get())
        _listeners.emplace_back(button, live->AddClickListener([this, shortcut] { (this->*shortcut)(); }));
}

void CheatPanel::ClearPrefs() {
    std::filesystem::path folder = _application->PersistentDataPath();
    if (_application->IsEditor()) folder /= "Saves";
    std::error_code error;
    // Passing the error code makes a folder that cannot be opened yield no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        std::filesystem::remove(entry.path(), error);
        engine::Log::Info("Deleted: " + entry.path().string());
    }
}

void CheatPanel::CompleteLevel() {
    if (auto* controller = NewScripts::CookingGameController::Instance()) controller->EndTierInstantly();
}

void CheatPanel::CompleteStep() {
    auto* controller = NewScripts::CookingGameController::Instance();
    if (!controller) return;
    for (auto* item : GetWorld().ActiveScene().FindAll<NewScripts::StepItem>()) {
        // Skips finished items and those not in the current step; the break below then limits one
        // press to a single item.
        if (item->IsCompleted() || !controller->IsCurrentStep(*item)) continue;
        item->SimulateCompletion();
        break;
    }
    auto ovens = GetWorld().ActiveScene().FindAll<Oven::Oven>();
    // Looks only at the first oven found, and ends its baking only if it is working.
    if (!ovens.empty() && ovens.front()->Working()) ovens.front()->EndBaking();
}

}  // namespace game::Dev
