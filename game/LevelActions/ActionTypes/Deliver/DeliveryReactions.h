#pragma once
// Small answers to deliveries and pick-ups: show the objects that stand for a delivered piece, use an
// action target when a piece arrives, and take a piece out of its dish picture when the carrier
// lifts it. Each listens from its creation to its destruction.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionReactions/ActionTarget.h"
#include "game/LevelActions/ActionReactions/SpriteRendererPairs.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliverObjectsToTarget.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliveryTarget.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"

namespace game::LevelActions::ActionTypes::Deliver {

// Only the first entry naming the delivered piece counts.
class DeliveryReaction : public DraggableReactions::StepHelper {
public:
    engine::Handle<DeliveryTarget> _deliveryTarget;
    std::vector<ActionReactions::SpriteRendererToObjectsPair> _toEnableMap;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_deliveryTarget", &DeliveryReaction::_deliveryTarget),
                          engine::Field("_toEnableMap", &DeliveryReaction::_toEnableMap)};
    }

    void OnCreate() override;
    void OnSpriteDelivered(engine::SpriteRenderer& piece);
};

class UseActionTargetAfterDelivery : public DraggableReactions::StepHelper {
public:
    engine::Handle<DeliveryTarget> _deliveryTarget;
    engine::Handle<ActionReactions::ActionTarget> _actionTarget;

    static constexpr auto Fields() {
        using U = UseActionTargetAfterDelivery;
        return std::tuple{engine::Field("_deliveryTarget", &U::_deliveryTarget),
                          engine::Field("_actionTarget", &U::_actionTarget)};
    }

    void OnCreate() override;
    void OnDelivered(engine::SpriteRenderer& piece);
};

// For pieces that sit in a dish picture: lifting one takes it out of the picture, and the step that
// piece belonged to stops hinting.
class TakePieceWhenDelivering : public DraggableReactions::StepHelper {
public:
    engine::Handle<DeliverObjectsToTarget> _deliverObjectsToTarget;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("_deliverObjectsToTarget", &TakePieceWhenDelivering::_deliverObjectsToTarget)};
    }

    void OnCreate() override;
    static void OnPiecePickedUp(engine::SpriteRenderer& piece);
};

}  // namespace game::LevelActions::ActionTypes::Deliver
