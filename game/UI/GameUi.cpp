/*
 * Combines the flags of the recipes view, the menu and the tutorials. Construct builds the two
 * panel holders and fetches the audio service; from then on each update compares the combined
 * pause state with the last one seen and acts only on a change.
 */
#include "game/UI/GameUi.h"

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "game/Audio/IAudioService.h"
#include "game/Recipes/RecipesView.h"
#include "game/Settings/MenuController.h"
#include "game/Tutorials/View/TutorialsView.h"

namespace game::UI {

void GameUi::Construct(engine::Container& container) {
    if (_menuController) _menuController->Construct();
    if (TutorialsView) TutorialsView->Construct();
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void GameUi::OnCreate() {
    // Matches _gameWasPaused, which starts false: OnUpdate sets the scale only when the state
    // changes, so it would not correct a wrong starting value.
    GetWorld().GetTime().SetTimeScale(1.0f);
}

bool GameUi::IsGameInputBlocked() const {
    return (RecipesView && RecipesView->IsGameInputBlocked()) ||
           (_menuController && _menuController->IsGameInputBlocked()) ||
           (TutorialsView && TutorialsView->IsGameInputBlocked());
}

bool GameUi::IsGamePaused() const {
    return (RecipesView && RecipesView->IsGamePaused()) ||
           (_menuController && _menuController->IsGamePaused()) ||
           (TutorialsView && TutorialsView->IsGamePaused());
}

void GameUi::OnUpdate() {
    bool paused = IsGamePaused();
    // Resumes only when no source pauses any more: with the menu and a tutorial both pausing,
    // closing one leaves paused true and the scale at 0.
    if (_gameWasPaused && !paused) {
        _gameWasPaused = false;
        GetWorld().GetTime().SetTimeScale(1.0f);
        if (_audioService) _audioService->ResumeEffects();
    } else if (!_gameWasPaused && paused) {
        _gameWasPaused = true;
        GetWorld().GetTime().SetTimeScale(0.0f);
        if (_audioService) _audioService->PauseEffects();
    }
}

}  // namespace game::UI
