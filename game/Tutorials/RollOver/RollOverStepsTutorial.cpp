/*
 * Leads the player through several steps under a single overlay. OnStepChanged finds the entry
 * whose item is current and hands it to HandleTutorialStep, which opens the overlay the first time
 * and then switches entries. Unlike a single-gesture tutorial, it keeps listening for step changes
 * after the start, until OnStepCompleted finds all entries done and takes everything down.
 */
#include "game/Tutorials/RollOver/RollOverStepsTutorial.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/SpriteHighlighter.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/DarkOverlayPanel.h"
#include "game/UI/GameUi.h"

namespace game::Tutorials {

void RollOverStepsTutorial::Construct(engine::Container& container) {
    BaseTutorial::Construct(container);
    auto& gameUi = container.Resolve<UI::GameUi>();
    _panel = engine::HandleOf(gameUi.TutorialsView->GetPanel<UI::DarkOverlayPanel>());
    _cookingGameController = container.ResolveHandle<NewScripts::CookingGameController>();
}

void RollOverStepsTutorial::OnCreate() {
    Owner().SetActive(false);
    if (IsCompleted()) return;
    _stepChanged =
        engine::ScopedSubscription(_cookingGameController->StepIndexChanged, [this] { OnStepChanged(); });
}

void RollOverStepsTutorial::OnStepChanged() {
    for (const auto& entry : _tutorialSteps) {
        const auto* item = entry.StepItem.Get();
        if (item && !_finished && _cookingGameController->IsCurrentStep(*item)) HandleTutorialStep(&entry);
    }
}

// Entries are told apart by address, so step must point into _tutorialSteps and not at a copy.
// Null switches every entry off, as the finish does.
void RollOverStepsTutorial::HandleTutorialStep(const TutorialStepData* step) {
    if (!_tutorialStarted) {
        _tutorialStarted = true;
        Owner().SetActive(true);
        _panel->Show();
        // Watches all entries from the first start, not just the current one, so a step completed
        // out of order is also noticed.
        for (const auto& entry : _tutorialSteps)
            if (auto* item = entry.StepItem.Get())
                _completions.emplace_back(item->Completed(), [this] { OnStepCompleted(); });
    }
    // The others go off before the current one goes on, so a mark or sprite shared by two entries
    // ends up visible.
    for (const auto& entry : _tutorialSteps)
        if (&entry != step) SetStepActive(entry, false);
    if (step) SetStepActive(*step, true);
}

void RollOverStepsTutorial::SetStepActive(const TutorialStepData& entry, bool active) {
    if (auto* item = entry.StepItem.Get()) item->SetIgnoreBlockedInput(active);
    for (const auto& handle : entry.ToShow) {
        if (auto* object = handle.Get()) object->SetActive(active);
        if (active)
            SpriteHighlighter::Enable(entry.ToHighlight);
        else
            SpriteHighlighter::Disable(entry.ToHighlight);
    }
}

void RollOverStepsTutorial::OnStepCompleted() {
    // Counted from the steps themselves, not from how many completions were heard, so the overlay goes
    // exactly when the last guided step is done.
    _completedSteps =
        static_cast<int>(std::count_if(_tutorialSteps.begin(), _tutorialSteps.end(), [](const auto& e) {
            const auto* item = e.StepItem.Get();
            return item && item->IsCompleted();
        }));
    // With three entries, a count of 2 leaves the overlay up and 3 takes it down.
    if (_finished || _completedSteps < static_cast<int>(_tutorialSteps.size())) return;
    _finished = true;
    _completions.clear();
    _stepChanged.Reset();
    Owner().SetActive(false);
    if (auto* panel = _panel.Get()) panel->Hide();
    // _tutorialStarted is already true here, so this call only switches entries off and does not
    // show the panel again.
    HandleTutorialStep(nullptr);
    MarkCompleted();
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::DistanceRollOverDoughTutorial, "DistanceRollOverDoughTutorial")
ENGINE_REGISTER_COMPONENT(game::Tutorials::SwipesRollOverTutorial, "SwipesRollOverTutorial")
