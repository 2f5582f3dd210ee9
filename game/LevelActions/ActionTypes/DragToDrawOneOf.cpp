#include "game/LevelActions/ActionTypes/DragToDrawOneOf.h"

#include <utility>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void DragToDrawOneOf::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    if (auto* main = spriteRenderer.Get()) DefaultSortingOrder = main->GetSortingOrder();
    for (const auto& handle : _painters)
        if (auto* painter = handle.Get())
            _paintersCompleted.emplace_back(painter->Completed(), [this] { OnPaintCompleted(); });
}

void DragToDrawOneOf::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tipPulse.Start(*tip, StartScale);
}

void DragToDrawOneOf::RemoveTip() {
    StepItem::RemoveTip();
    _tipPulse.Stop(TipTarget.Get(), StartScale);
}

void DragToDrawOneOf::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
    if (!_selectedPainter) {
        for (const auto& handle : _painters) {
            auto* painter = handle.Get();
            if (painter && !painter->IsFinished() && painter->Owner().ActiveInHierarchy()) {
                _selectedPainter = handle;
                break;
            }
        }
    }
    if (auto* selected = _selectedPainter.Get()) selected->Finish();
    OnPaintCompleted();
}

// Press and drag have no completed test: a finished step's tool can still be picked up and moved.
void DragToDrawOneOf::MouseDown() {
    _held = true;
    PickUpByList(*this, _children, AudioService.Get(), _audioClipDown);
    if (!CanBeStarted()) return;
    if (auto* selected = _selectedPainter.Get()) {
        selected->Enable(_brushPoint);
        return;
    }
    for (const auto& handle : _painters)
        if (auto* painter = handle.Get()) painter->Enable(_brushPoint);
}

void DragToDrawOneOf::MouseDrag() {
    Owner().SetPosition(PointerPoint() + glm::vec3(_offset, 0.0f));
    if (!_selectedPainter) TrySelectPainter();
}

void DragToDrawOneOf::TrySelectPainter() {
    for (const auto& handle : _painters) {
        auto* painter = handle.Get();
        if (!painter || painter->IsFinished() || !(painter->CompletedPercent() > 0)) continue;
        _selectedPainter = handle;
        for (const auto& other : _painters)
            if (auto* p = other.Get(); p && p != painter) p->Disable();
        PainterSelected.Invoke();
        return;
    }
}

void DragToDrawOneOf::MouseUp() {
    PutDown();
}

void DragToDrawOneOf::OnDisable() {
    // Switched off with the tool in hand (its stage ends): the painters stop and the tool goes home.
    // A scene being torn down has no one left to tell.
    if (!DestroyPending()) PutDown();
}

// Only a tool in hand is put down: at rest (or already put down by a switch-off, before the finger
// lifts) there is no drag to end.
void DragToDrawOneOf::PutDown() {
    if (!std::exchange(_held, false)) return;
    if (auto* selected = _selectedPainter.Get()) {
        selected->Disable();
    } else {
        for (const auto& handle : _painters)
            if (auto* painter = handle.Get()) painter->Disable();
    }
    PutDownByList(*this, _originalPosition, _children, DefaultSortingOrder);
}

void DragToDrawOneOf::OnPaintCompleted() {
    // A painter finishing out of turn leaves the step open (and the subscriptions in place).
    if (!CanBeStarted()) return;
    _paintersCompleted.clear();
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::DragToDrawOneOf, "DragToDrawOneOf")
