/*
 * Runs the idle clock and the wrong-grab count that decide when step items show their tips.
 * OnFirstFrame subscribes to the drags and to step changes; those handlers and OnUpdate then share
 * the elapsed time, the count and _tipEnabled. Both triggers lead to EnableTip, and a right grab
 * or a step change undoes it through RemoveTips.
 */
#include "game/TipSystem/Tips.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"

namespace game::TipSystem {

const TipsConfig& Tips::Config() const {
    // Used when no asset is assigned: 5 idle seconds and 3 wrong grabs. Being static, it outlives
    // the call, so a reference to it can be returned.
    static const TipsConfig defaults;
    return _config ? *_config : defaults;
}

void Tips::OnFirstFrame() {
    _cookingGameController = engine::HandleOf(NewScripts::CookingGameController::Instance());
    for (const auto& item : _stepItems) {
        if (!item) continue;
        _subscriptions.emplace_back(item->DragStarted(),
                                    [this](NewScripts::IDraggable& dragged) { OnDragStarted(dragged); });
        // Only step items need the end of a drag: a prop's grab never sets _holdingRequiredItem.
        _subscriptions.emplace_back(item->DragEnded(), [this](NewScripts::IDraggable&) { OnDragEnded(); });
    }
    for (const auto& prop : _draggableItems)
        if (prop)
            _subscriptions.emplace_back(prop->DragStarted(),
                                        [this](NewScripts::IDraggable&) { OnWrongDragStarted(); });
    if (auto* controller = _cookingGameController.Get())
        _subscriptions.emplace_back(controller->StepIndexChanged, [this] { OnStepChanged(); });
}

void Tips::OnDestroy() {
    _subscriptions.clear();
}

void Tips::OnUpdate() {
    if (_tipEnabled || !_pauseRequests.Empty()) return;
    // A right grab sets the time to 0 and holding the item keeps it there, so the idle seconds
    // start from the release.
    if (!_holdingRequiredItem) _elapsedTime += GetTime().DeltaTime();
    if (_elapsedTime >= Config().TimeToShowTip) EnableTip();
}

bool Tips::IsRequired(const NewScripts::StepItem& item) const {
    // Without a controller no item is required, so each grab of a step item counts as wrong.
    auto* controller = _cookingGameController.Get();
    if (!controller) return false;
    if (controller->UseDependenciesLogic()) return item.CanBeStarted();
    return item.stepId == controller->CurrentStepIndex;
}

void Tips::EnableTip() {
    _elapsedTime = 0.0f;
    _tipEnabled = true;
    auto* controller = _cookingGameController.Get();
    if (!controller) return;
    const bool dependencies = controller->UseDependenciesLogic();
    for (const auto& handle : _stepItems) {
        auto* item = handle.Get();
        if (!item || item->IsTipActive()) continue;
        // The completed test belongs to the step-order branch alone, since && binds tighter than
        // ?:. There a finished item of the current step gets no tip, although IsRequired still
        // accepts a grab of it.
        if (dependencies ? item->CanBeStarted()
                         : item->stepId == controller->CurrentStepIndex && !item->IsCompleted())
            item->StartTip();
    }
}

void Tips::RemoveTips() {
    for (const auto& handle : _stepItems)
        if (auto* item = handle.Get(); item && item->IsTipActive()) item->RemoveTip();
}

void Tips::OnDragStarted(NewScripts::IDraggable& draggable) {
    auto* item = dynamic_cast<NewScripts::StepItem*>(&draggable);
    if (!item) return;
    if (!IsRequired(*item)) {
        OnWrongDragStarted();
        return;
    }
    _wrongItemsTouched = 0;
    _elapsedTime = 0.0f;
    _holdingRequiredItem = true;
    _tipEnabled = false;
    RemoveTips();
}

// The count goes on while the tips are on; only a grab that finds them off can switch them on.
void Tips::OnWrongDragStarted() {
    // With the default limit of 3, the third wrong grab makes 3 >= 3 and switches the tips on; a
    // fourth only raises the count to 4.
    const bool wasOff = !_tipEnabled;
    ++_wrongItemsTouched;
    if (wasOff && _wrongItemsTouched >= Config().WrongItemsTouchedBeforeTip) EnableTip();
}

void Tips::OnDragEnded() {
    _holdingRequiredItem = false;
}

void Tips::OnStepChanged() {
    _elapsedTime = 0.0f;
    _tipEnabled = false;
    RemoveTips();
}

}  // namespace game::TipSystem

ENGINE_REGISTER_COMPONENT(game::TipSystem::Tips, "Tips")
ENGINE_REGISTER_CONFIG_ASSET(game::TipSystem::TipsConfig, "TipsConfig")
