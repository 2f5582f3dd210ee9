/*
 * Turns two events into changes on the table: a target's Delivered shows objects or uses an action
 * target, and a carrier's PiecePickedUp takes the piece out of its dish picture. Each component
 * subscribes once, in OnCreate, so one whose source handle is empty at that moment does not react
 * later either. The piece arrives as the event's argument, and no state is kept between events.
 */
#include "game/LevelActions/ActionTypes/Deliver/DeliveryReactions.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/LevelActions/DraggableReactions/DraggableCompositePiece.h"

namespace game::LevelActions::ActionTypes::Deliver {

void DeliveryReaction::OnCreate() {
    if (auto* target = _deliveryTarget.Get())
        Listen(target->Delivered, [this](engine::SpriteRenderer& piece) { OnSpriteDelivered(piece); });
}

void DeliveryReaction::OnSpriteDelivered(engine::SpriteRenderer& piece) {
    // Compares the renderer itself, not its sprite, so two pieces with the same picture can show
    // different objects.
    for (const auto& entry : _toEnableMap) {
        if (entry.SpriteRenderer.Get() != &piece) continue;
        DraggableReactions::SetObjectsActive(entry.SceneObjects, true);
        return;
    }
}

void UseActionTargetAfterDelivery::OnCreate() {
    if (auto* target = _deliveryTarget.Get())
        Listen(target->Delivered, [this](engine::SpriteRenderer& piece) { OnDelivered(piece); });
}

void UseActionTargetAfterDelivery::OnDelivered(engine::SpriteRenderer&) {
    if (auto* target = _actionTarget.Get()) target->Use();
}

void TakePieceWhenDelivering::OnCreate() {
    if (auto* carrier = _deliverObjectsToTarget.Get())
        Listen(carrier->PiecePickedUp, [](engine::SpriteRenderer& piece) { OnPiecePickedUp(piece); });
}

void TakePieceWhenDelivering::OnPiecePickedUp(engine::SpriteRenderer& piece) {
    auto* compositePiece = piece.Owner().GetComponent<DraggableReactions::DraggableCompositePiece>();
    if (!compositePiece) return;
    // The drag in progress is the carrier's, so the piece's own drag start is called by hand.
    compositePiece->OnDragStarted();
    if (auto* item = compositePiece->StepItem()) item->RemoveTipTarget();
}

}  // namespace game::LevelActions::ActionTypes::Deliver

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Deliver::DeliveryReaction, "DeliveryReaction")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Deliver::UseActionTargetAfterDelivery,
                          "UseActionTargetAfterDelivery")
ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Deliver::TakePieceWhenDelivering,
                          "TakePieceWhenDelivering")
