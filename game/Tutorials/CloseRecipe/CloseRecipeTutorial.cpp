/*
 * Follows the recipe book from its first opening to its first close request. OnCreate pauses the
 * tips and takes both subscriptions; opening shows the panel and starts the delayed hand, and
 * closing undoes the pause, hides the panel and saves the completion. Each subscription is dropped
 * as it fires, so neither handler runs twice.
 */
#include "game/Tutorials/CloseRecipe/CloseRecipeTutorial.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Recipes/RecipesView.h"
#include "game/Tutorials/View/CloseRecipeTutorialPanel.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/GameUi.h"

namespace game::Tutorials {

void CloseRecipeTutorial::Construct(engine::Container& container) {
    // The base call fetches the save objects that IsCompleted reads in OnCreate.
    BaseTutorial::Construct(container);
    auto& gameUi = container.Resolve<UI::GameUi>();
    _panel = engine::HandleOf(gameUi.TutorialsView->GetPanel<View::CloseRecipeTutorialPanel>());
    _recipesView = gameUi.RecipesView;
}

void CloseRecipeTutorial::OnCreate() {
    if (IsCompleted()) {
        Owner().SetActive(false);
        return;
    }
    // This hold lasts until OnBookCloseRequested releases it with the same source.
    if (auto* tips = _tips.Get()) tips->Pause(*this);
    _opened = engine::ScopedSubscription(_book->Opened, [this] { OnBookOpened(); });
    _closeRequested =
        engine::ScopedSubscription(_recipesView->CloseRequested, [this] { OnBookCloseRequested(); });
}

void CloseRecipeTutorial::OnBookOpened() {
    _opened.Reset();
    _panel->Show();
    // Owned by the tutorial: gone with it, the wait never reaches the panel.
    engine::StartTask(*this, ShowHandLater(), "ShowCloseRecipeHand");
}

engine::Task<> CloseRecipeTutorial::ShowHandLater() {
    co_await engine::DelayUnscaled(_handDelay);
    // With the default delay of 2 seconds, a page closed after 1 second is already completed when
    // a wait still running ends, so no hand is shown.
    if (IsCompleted()) co_return;
    if (auto* panel = _panel.Get()) panel->ShowHand();
}

void CloseRecipeTutorial::OnBookCloseRequested() {
    _closeRequested.Reset();
    if (auto* tips = _tips.Get()) tips->Unpause(*this);
    if (auto* panel = _panel.Get()) panel->Hide();
    MarkCompleted();
    Owner().SetActive(false);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::CloseRecipeTutorial, "CloseRecipeTutorial")
