/*
 * Decides when a step item may start and which pointer events reach it, and keeps its completion
 * state. Construct resolves the services and Init settles the tip target, renderer and starting
 * scale. After that, pointer events pass through InputAllowed to the virtual MouseDown, MouseDrag
 * and MouseUp hooks; drag and release also need an earlier press that was let through.
 */
#include "game/NewScripts/StepItem.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "game/Audio/IAudioService.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/UI/GameUi.h"

namespace game::NewScripts {

void StepItem::Construct(engine::Container& container) {
    _gameUi = container.ResolveHandle<UI::GameUi>();
    AudioService = container.ResolveHandle<Audio::IAudioService>();
    _controller = container.ResolveHandle<NewScripts::CookingGameController>();
    MainCamera = container.TryResolve<engine::Camera>();
}

void StepItem::Init() {
    // The target must be settled first, because StartScale is read from it below.
    if (!TipTarget) TipTarget = engine::HandleOf(&Owner());
    if (!spriteRenderer) spriteRenderer = engine::HandleOf(Owner().GetComponent<engine::SpriteRenderer>());
    StartScale = TipTarget->LocalScale();
}

NewScripts::CookingGameController& StepItem::Controller() const {
    if (_controller.IsNull())
        throw engine::InvalidOperationException("Step item '" + Owner().Path() + "' has no level controller");
    return *_controller;
}

bool StepItem::CanBeStarted() const {
    const auto* controller = CookingGameController::Instance();
    if (!controller) return false;
    // Without dependency logic the order is linear: only the item whose stepId equals the current
    // index may start.
    if (!controller->UseDependenciesLogic()) return controller->CurrentStepIndex == stepId;
    if (_isCompleted) return false;
    if (_dependencies.empty()) return true;
    // Groups are alternatives: with two groups, completing either one unlocks the item.
    for (const auto& group : _dependencies)
        if (group.Completed()) return true;
    return false;
}

void StepItem::MarkAsCompleted() {
    // Set before the event, so a listener that asks IsCompleted, or checks a group holding this
    // item, already sees it done.
    _isCompleted = true;
    _completed.Invoke();
}

void StepItem::RemoveTipTarget() {
    RemoveTip();
    TipTarget.Reset();
}

void StepItem::IncreaseStepId(int value) {
    if (value <= 0) throw engine::ArgumentOutOfRangeException("value");
    stepId += value;
}

bool StepItem::InputAllowed() const {
    const UI::GameUi* gameUi = _gameUi.Get();
    // With no GameUi nothing can block, so input passes.
    return _ignoreBlockedInput || !gameUi || !gameUi->IsGameInputBlocked();
}

glm::vec3 StepItem::PointerPoint() const {
    return LevelActions::PointerPoint(MainCamera, _lastPointerScreen);
}

void StepItem::OnPointerDown(const engine::PointerEventData& e) {
    _lastPointerScreen = e.screenPosition;
    if (!InputAllowed()) return;
    _pickedUp = true;
    MouseDown();
}

void StepItem::OnPointerDrag(const engine::PointerEventData& e) {
    _lastPointerScreen = e.screenPosition;
    if (_pickedUp && InputAllowed()) MouseDrag();
}

void StepItem::OnPointerUp(const engine::PointerEventData& e) {
    _lastPointerScreen = e.screenPosition;
    if (!_pickedUp || !InputAllowed()) return;
    _pickedUp = false;
    MouseUp();
}

}  // namespace game::NewScripts
