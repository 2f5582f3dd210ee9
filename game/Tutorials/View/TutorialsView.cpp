/*
 * Runs the close-recipe panel's pointing hand, which is switched on separately from the panel and
 * off whenever the panel hides, and registers the tutorial components.
 */
#include "game/Tutorials/View/TutorialsView.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/Tutorials/View/CloseRecipeTutorialPanel.h"
#include "game/Tutorials/View/OpenRecipeTutorialPanel.h"

namespace game::Tutorials::View {

void CloseRecipeTutorialPanel::ShowHand() {
    if (auto* hand = _hand.Get()) hand->SetActive(true);
}

// Asks for activity in the hierarchy, so a hand that is itself on but sits under a switched-off
// parent counts as not shown.
bool CloseRecipeTutorialPanel::HandShown() const {
    const auto* hand = _hand.Get();
    return hand && hand->ActiveInHierarchy();
}

void CloseRecipeTutorialPanel::OnHide() {
    if (auto* hand = _hand.Get()) {
        // Stops the hand's tweens first, so none goes on moving it once it is off.
        engine::KillTweensOf(*hand);
        // The hand comes later than the panel each time it shows.
        hand->SetActive(false);
    }
}

}  // namespace game::Tutorials::View

ENGINE_REGISTER_COMPONENT(game::Tutorials::View::TutorialsView, "TutorialsView")
ENGINE_REGISTER_COMPONENT(game::Tutorials::View::OpenRecipeTutorialPanel, "OpenRecipeTutorialPanel")
ENGINE_REGISTER_COMPONENT(game::Tutorials::View::CloseRecipeTutorialPanel, "CloseRecipeTutorialPanel")
