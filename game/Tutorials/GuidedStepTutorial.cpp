/*
 * Runs one guided gesture from waiting to done. OnCreate hides the object and listens for step
 * changes; the first change that makes a guided item current drops that listener and shows the
 * tutorial, at once or after the style's delay. The finish trigger is subscribed at creation, at
 * the step or at the showing, as the style asks, and leads to FinishTutorial, which undoes what
 * StartTutorial did.
 */
#include "game/Tutorials/GuidedStepTutorial.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "game/Tutorials/SpriteHighlighter.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/DarkOverlayPanel.h"
#include "game/UI/GameUi.h"

namespace game::Tutorials {

void GuidedStepTutorial::Construct(engine::Container& container) {
    BaseTutorial::Construct(container);
    auto& gameUi = container.Resolve<UI::GameUi>();
    if (!gameUi.TutorialsView)
        throw engine::InvalidOperationException("The level interface has no tutorials view");
    _panel = engine::HandleOf(gameUi.TutorialsView->GetPanel<UI::DarkOverlayPanel>());
    _cookingGameController = container.ResolveHandle<NewScripts::CookingGameController>();
}

NewScripts::CookingGameController& GuidedStepTutorial::Controller() const {
    return *_cookingGameController;
}

void GuidedStepTutorial::OnCreate() {
    Owner().SetActive(false);
    if (IsCompleted()) return;
    _stepChanged = engine::ScopedSubscription(Controller().StepIndexChanged, [this] { OnStepChanged(); });
    if (GetStyle().watch == FinishWatch::OnCreation) Watch();
}

void GuidedStepTutorial::Watch() {
    _finishWatches = WatchFinish([this] { FinishTutorial(); });
}

void GuidedStepTutorial::OnStepChanged() {
    bool current = false;
    for (const auto* item : GuidedItems())
        current = current || (item && Controller().IsCurrentStep(*item));
    if (!current) return;
    // One start per tutorial: a later step change must not schedule a second showing.
    _stepChanged.Reset();
    const Style style = GetStyle();
    // Subscribed ahead of the delay: with a delay of 0.667 s, a drag begun 0.3 s in sets
    // _finished, and StartTutorial then returns without showing anything.
    if (style.watch == FinishWatch::OnStep) Watch();
    // The wait belongs to this tutorial: destroyed meanwhile, it shows nothing and touches nothing.
    if (style.delay > 0.0f)
        engine::StartTask(*this, ShowLater(style.delay), "ShowTutorial");
    else
        StartTutorial();
}

engine::Task<> GuidedStepTutorial::ShowLater(float delay) {
    co_await engine::DelayScaled(delay);
    StartTutorial();
}

void GuidedStepTutorial::StartTutorial() {
    if (_finished || IsCompleted()) return;
    const Style style = GetStyle();
    _shown = true;
    Owner().SetActive(true);
    if (auto* marks = Marks()) marks->SetActive(true);
    _panel->Show();
    SpriteHighlighter::Enable(_toHighlight);
    for (auto* item : GuidedItems()) {
        if (!item) continue;
        if (style.ignoreBlockedInput) item->SetIgnoreBlockedInput(true);
        if (style.tip) item->StartTip();
    }
    if (style.watch == FinishWatch::OnShow) Watch();
    OnShown();
}

void GuidedStepTutorial::FinishTutorial() {
    // The trigger is subscribed on every guided item, so it may fire again; only the first one
    // counts.
    if (_finished) return;
    _finished = true;
    _finishWatches.clear();
    // Still live when the finish comes before the step, as OnCreation allows; dropping it keeps a
    // completed tutorial from starting afterwards.
    _stepChanged.Reset();
    const Style style = GetStyle();
    if (auto* panel = _panel.Get()) panel->Hide();
    SpriteHighlighter::Disable(_toHighlight);
    for (auto* item : GuidedItems()) {
        if (!item) continue;
        if (style.ignoreBlockedInput) item->SetIgnoreBlockedInput(false);
        if (style.tip) item->RemoveTip();
    }
    // Reached even when nothing was shown, so a gesture found early also completes the tutorial.
    MarkCompleted();
    Owner().SetActive(false);
    if (auto* marks = Marks()) marks->SetActive(false);
}

GuidedStepTutorial::Watches GuidedStepTutorial::OnDragStarted(const std::function<void()>& finish) const {
    Watches watches;
    for (auto* item : GuidedItems())
        if (item) watches.emplace_back(item->DragStarted(), [finish](NewScripts::IDraggable&) { finish(); });
    return watches;
}

GuidedStepTutorial::Watches GuidedStepTutorial::OnCompleted(const std::function<void()>& finish) const {
    Watches watches;
    for (auto* item : GuidedItems())
        if (item) watches.emplace_back(item->Completed(), [finish] { finish(); });
    return watches;
}

}  // namespace game::Tutorials
