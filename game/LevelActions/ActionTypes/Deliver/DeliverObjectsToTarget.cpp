/*
 * Runs a step in which the player drags a carrier to a piece, picks it up and drops it on a free
 * target. Pressing raises the sprites, dragging moves the carrier and looks for a piece, and
 * releasing tries the delivery before the carrier goes home. _pickedUpPiece links these phases:
 * while it is set no other piece is taken, and a missed drop leaves it set, so the next drag can
 * try again.
 */
#include "game/LevelActions/ActionTypes/Deliver/DeliverObjectsToTarget.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes::Deliver {

void DeliverObjectsToTarget::Init() {
    StepItem::Init();
    // Home and resting order are read before any drag changes them; MouseUp restores both.
    _originalPosition.Take(Owner());
    if (auto* main = spriteRenderer.Get()) DefaultSortingOrder = main->GetSortingOrder();
}

// The carrier itself breathes, not its tip target: it is what the player should pick up.
void DeliverObjectsToTarget::StartTip() {
    StepItem::StartTip();
    _tween.Start(Owner(), StartScale);
}

void DeliverObjectsToTarget::RemoveTip() {
    StepItem::RemoveTip();
    // Without a running pulse the carrier's scale is left untouched.
    if (_tween.IsRunning()) _tween.Stop(&Owner(), StartScale);
}

void DeliverObjectsToTarget::SimulateCompletion() {
    StepItem::SimulateCompletion();
    MouseDown();
    auto* point = _pickupPoint.Get();
    for (const auto& handle : _objectsToPickUp) {
        auto* piece = handle.Get();
        if (!piece || !point) continue;
        // Puts the pickup point right on the piece, so the distance is zero and the normal pick-up
        // accepts it.
        point->SetPosition(piece->Owner().Position());
        if (TryPickUp(*piece)) break;
    }
    if (!_deliveryTargets.empty())
        if (auto* first = _deliveryTargets.front().Get()) Owner().SetPosition(first->Owner().Position());
    MouseUp();
}

bool DeliverObjectsToTarget::TryPickUp(engine::SpriteRenderer& piece) {
    auto* point = _pickupPoint.Get();
    if (!point || !piece.Owner().ActiveSelf()) return false;
    glm::vec3 d = point->Position() - piece.Owner().Position();
    // The limit is already squared, so 0.25 reaches half a unit. Unlike the snap test, z counts
    // here.
    if (d.x * d.x + d.y * d.y + d.z * d.z > _pickUpSqrMagnitude) return false;
    _pickedUpPiece = engine::HandleOf(&piece);
    int carrierOrder = spriteRenderer ? spriteRenderer->GetSortingOrder() : HeldSortingOrder;
    // One above the carrier: held at 999, it gets a piece at 1000.
    piece.SetSortingOrder(carrierOrder + 1);
    piece.Owner().SetParent(point);
    // Zero relative to the new parent, so the piece sits on the pickup point and moves with it.
    piece.Owner().SetLocalPosition(glm::vec3(0.0f));
    if (_resetRotationOnPickUp) piece.Owner().SetLocalEulerAngles(glm::vec3(0.0f));
    PlayClip(AudioService.Get(), _objectTakenSound);
    PiecePickedUp.Invoke(piece);
    return true;
}

DeliveryTarget* DeliverObjectsToTarget::GetClosestTarget(glm::vec3 position) const {
    return FindNearestTarget(position, _deliveryTargets, UnboundedSearchStart,
                             [](const DeliveryTarget& target) { return target.IsFree(); })
        .target;
}

bool DeliverObjectsToTarget::CheckOverlapPoint(engine::Collider2D* collider, glm::vec3 point) {
    if (!collider) return false;
    bool wasEnabled = collider->Enabled();
    // Switched on just for the test, so a target with a disabled collider can still be hit; its
    // former state is put back afterwards.
    collider->SetEnabled(true);
    bool inside = collider->OverlapPoint(glm::vec2(point));
    collider->SetEnabled(wasEnabled);
    return inside;
}

void DeliverObjectsToTarget::MouseDown() {
    if (auto* main = spriteRenderer.Get()) RaiseWithOffsets(Owner(), *main);
    InvokeDragStarted();
    PlayClip(AudioService.Get(), _audioClipDown);
}

void DeliverObjectsToTarget::MouseDrag() {
    Owner().SetPosition(PointerPoint());
    // The carrier can be dragged out of turn, but it takes a piece only during its own step.
    if (!_pickedUpPiece && Controller().IsCurrentStep(*this)) TryPickUpAny();
}

void DeliverObjectsToTarget::TryPickUpAny() {
    // The first piece in list order within reach wins, even if a later one is nearer.
    for (const auto& handle : _objectsToPickUp)
        if (auto* piece = handle.Get(); piece && TryPickUp(*piece)) return;
}

// Each drop point, in list order, is tested against its own nearest free target only: lying inside
// a farther target's collider does not count.
void DeliverObjectsToTarget::TryDeliver() {
    for (const auto& handle : _dropPoints) {
        auto* point = handle.Get();
        if (!point) continue;
        DeliveryTarget* target = GetClosestTarget(point->Position());
        if (!target || !CheckOverlapPoint(target->Collider.Get(), point->Position())) continue;
        OnPieceDelivered(*target);
        return;
    }
}

void DeliverObjectsToTarget::MouseUp() {
    PlayClip(AudioService.Get(), _audioClipUp);
    // Must come before ReturnHome, while the carrier is still where it was released.
    if (_pickedUpPiece) TryDeliver();
    auto* main = spriteRenderer.Get();
    if (main) RestoreWithOffsets(Owner(), *main, DefaultSortingOrder);
    _originalPosition.ReturnHome(Owner());
    InvokeDragEnded();
}

void DeliverObjectsToTarget::OnPieceDelivered(DeliveryTarget& target) {
    PlayClip(AudioService.Get(), _deliverySound);
    auto* piece = _pickedUpPiece.Get();
    _pickedUpPiece.Reset();
    if (piece) {
        // The target receives the piece while it is still active; it is hidden only afterwards.
        target.OnDelivered(*piece);
        piece->Owner().SetActive(false);
    }
    // Advances the level even for a group member. This runs inside MouseUp, so the step completes
    // before the carrier is home and before DragEnded.
    CompleteStep(*this, Controller(), Advance::Always);
}

}  // namespace game::LevelActions::ActionTypes::Deliver

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Deliver::DeliverObjectsToTarget,
                          "DeliverObjectsToTarget")
