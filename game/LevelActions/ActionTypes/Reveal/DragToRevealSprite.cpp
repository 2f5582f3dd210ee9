/*
 * Turns drag time into reveal progress and writes it to a material. A press picks the tool up and
 * enables the area collider, each drag call moves the tool and may add progress, and a release
 * puts it down and disables the collider again. Progress lives in the component, so a new press
 * continues from the old amount. Reaching full progress ends the drag first and then completes the
 * step.
 */
#include "game/LevelActions/ActionTypes/Reveal/DragToRevealSprite.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes::Reveal {

void DragToRevealSprite::Init() {
    StepItem::Init();
    _originalPosition.Take(Owner());
    DefaultSortingOrder = MainRenderer().GetSortingOrder();
    SetAmount(_progress);
    SetAreaActive(false);
}

engine::SpriteRenderer& DragToRevealSprite::MainRenderer() const {
    auto* renderer = spriteRenderer.Get();
    if (!renderer)
        throw engine::InvalidOperationException("DragToRevealSprite '" + Owner().Path() +
                                                "' has no sprite renderer");
    return *renderer;
}

void DragToRevealSprite::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tween.Start(*tip, StartScale);
}

void DragToRevealSprite::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void DragToRevealSprite::SimulateCompletion() {
    StepItem::SimulateCompletion();
    Complete();
}

void DragToRevealSprite::SetAmount(float amount) {
    if (auto* material = _material.Get()) material->SetFloat(RevealAmount, amount);
}

void DragToRevealSprite::SetAreaActive(bool active) {
    if (auto* area = _boundsCollider.Get()) area->SetEnabled(active);
}

// Tests the collider's bounding box in x and y, not its exact outline; depth is ignored. Without
// an area or a brush point nothing is ever revealed.
bool DragToRevealSprite::BrushInsideArea() const {
    const auto* area = _boundsCollider.Get();
    const auto* brush = _brushPoint.Get();
    if (!area || !brush) return false;
    glm::vec3 p = brush->Position();
    return area->WorldBounds().Contains({p.x, p.y});
}

void DragToRevealSprite::MouseDown() {
    if (IsCompleted()) return;
    _held = true;
    PickUpByList(*this, _children, nullptr, nullptr);  // the tool's own sound component plays the pick-up
    if (auto* sounds = _sounds.Get()) sounds->PlayPickUpSound();
    SetAreaActive(true);
}

void DragToRevealSprite::MouseDrag() {
    if (IsCompleted()) return;
    Owner().SetPosition(PointerPoint());
    // The tool follows the pointer on any step, but progress grows only on its own.
    if (Controller().CurrentStepIndex != stepId || !BrushInsideArea()) return;
    // With _timeToReveal at 2, a 0.02 s frame adds 0.01, so 2 seconds inside fill it.
    _progress = std::clamp(_progress + GetTime().DeltaTime() / _timeToReveal, 0.0f, 1.0f);
    SetAmount(_progress);
    if (auto* sounds = _sounds.Get()) sounds->TryPlayRevealSound();
    if (_progress >= 1.0f) {
        // Must precede Complete: once the step is completed, MouseUp returns early and the tool
        // would stay in hand.
        MouseUp();
        Complete();
    }
}

void DragToRevealSprite::MouseUp() {
    // Already put down by a switch-off, the tool ends no second drag when the finger lifts.
    if (IsCompleted() || !_held) return;
    _held = false;
    PutDownByList(*this, _originalPosition, _children, DefaultSortingOrder);
    if (auto* sounds = _sounds.Get()) {
        sounds->StopSounds();
        sounds->PlayDropSound();
    }
    SetAreaActive(false);
}

void DragToRevealSprite::Complete() {
    // Written directly because SimulateCompletion arrives here with _progress possibly short of 1.
    SetAmount(1.0f);
    CompleteStep(*this, Controller(), Advance::Always);
}

void DragToRevealSprite::OnDisable() {
    if (_held) MouseUp();
}

void DragToRevealSprite::OnDestroy() {
    // The amount sits in the material, not in this component, so it is reset here.
    SetAmount(0.0f);
}

}  // namespace game::LevelActions::ActionTypes::Reveal

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Reveal::DragToRevealSprite, "DragToRevealSprite")
