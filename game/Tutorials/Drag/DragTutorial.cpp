/*
 * Moves the outlined look and the mark along as the controller's step index changes.
 * OnStepIndexChanged puts the previous step back to its default look and shows the current one,
 * both through SetStep, until the last step ends the subscription and saves the completion.
 */
#include "game/Tutorials/Drag/DragTutorial.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::Tutorials {

void DragTutorial::OnCreate() {
    if (IsCompleted()) {
        // Step 0 is authored with its outline and mark on.
        HideStep(0);
        return;
    }
    _stepIndexChanged =
        engine::ScopedSubscription(controller->StepIndexChanged, [this] { OnStepIndexChanged(); });
}

void DragTutorial::OnStepIndexChanged() {
    const int step = controller->CurrentStepIndex;
    if (step <= 0) return;
    // With lastStep 3, index 1 hides step 0 and shows 1, index 2 hides 1 and shows 2, and index 3
    // hides 2 and completes without showing anything. This relies on the index rising by one each
    // time.
    HideStep(step - 1);
    if (step == controller->lastStep) {
        _stepIndexChanged.Reset();
        MarkCompleted();
    } else {
        ShowStep(step);
    }
}

void DragTutorial::ShowStep(int index) {
    SetStep(index, outlineSprites, true);
}

void DragTutorial::HideStep(int index) {
    SetStep(index, defaultSprites, false);
}

// Lists shorter than the level's steps leave the missing steps as they are.
void DragTutorial::SetStep(int index, const std::vector<engine::AssetRef<engine::Sprite>>& sprites,
                           bool markOn) {
    // The callers pass 0 or more, so the cast keeps the value.
    const auto i = static_cast<size_t>(index);
    if (i < IngredientSprites.size() && i < sprites.size())
        if (auto* renderer = IngredientSprites[i].Get()) renderer->SetSprite(sprites[i].Shared());
    if (i < TutorialElements.size())
        if (auto* mark = TutorialElements[i].Get()) mark->SetEnabled(markOn);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::DragTutorial, "DragTutorial")
