/*
 * Takes effect at creation instead of waiting for a step: OnCreate pauses the tips, darkens the
 * screen and sets the book pulsing, and OnBookOpened reverses each of these once the book reports
 * Opened.
 */
#include "game/Tutorials/OpenRecipe/OpenRecipeTutorial.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/Tutorials/SpriteHighlighter.h"
#include "game/Tutorials/View/OpenRecipeTutorialPanel.h"
#include "game/Tutorials/View/TutorialsView.h"
#include "game/UI/GameUi.h"

namespace game::Tutorials {

void OpenRecipeTutorial::Construct(engine::Container& container) {
    BaseTutorial::Construct(container);
    auto& gameUi = container.Resolve<UI::GameUi>();
    _panel = engine::HandleOf(gameUi.TutorialsView->GetPanel<View::OpenRecipeTutorialPanel>());
}

void OpenRecipeTutorial::OnCreate() {
    if (IsCompleted()) {
        Owner().SetActive(false);
        return;
    }
    // Paused and unpaused with this tutorial as the key, so both calls must pass the same object.
    if (auto* tips = _tips.Get()) tips->Pause(*this);
    _panel->Show();
    SpriteHighlighter::Enable(_bookSpriteRenderer.Get());
    _book->SetIgnoreBlockedInput(true);
    // Each leg lasts one second, so a full pulse to 1.22 and back takes two; it repeats until
    // OnBookOpened kills it.
    engine::ScaleTo(_book->Owner(), PulseScale, PulseLegSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    _opened = engine::ScopedSubscription(_book->Opened, [this] { OnBookOpened(); });
}

void OpenRecipeTutorial::OnBookOpened() {
    _opened.Reset();
    if (auto* tips = _tips.Get()) tips->Unpause(*this);
    if (auto* panel = _panel.Get()) panel->Hide();
    SpriteHighlighter::Disable(_bookSpriteRenderer.Get());
    if (auto* book = _book.Get()) {
        book->SetIgnoreBlockedInput(false);
        // Killed before the scale is reset, since a running tween would overwrite it; the book may
        // be caught mid-pulse, say at 1.1.
        engine::KillTweensOf(book->Owner());
        book->Owner().SetLocalScale(glm::vec3(1.0f));
    }
    MarkCompleted();
    Owner().SetActive(false);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::OpenRecipeTutorial, "OpenRecipeTutorial")
