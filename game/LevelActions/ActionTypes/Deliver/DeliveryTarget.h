#pragma once
// A place that takes delivered pieces (a tray slot, a pot, a jar) and tells who listens which piece
// arrived. A drop point must lie inside its collider.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"

namespace game::LevelActions::ActionTypes::Deliver {

class DeliveryTarget : public engine::Component {
public:
    // Editor fields. Left empty, the collider is the one on the target's own object.
    engine::Handle<engine::Collider2D> Collider;
    bool CanBeUsedOnce = false;

    bool AlreadyUsed = false;
    engine::Event<engine::SpriteRenderer&> Delivered;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Collider", &DeliveryTarget::Collider),
                          engine::Field("CanBeUsedOnce", &DeliveryTarget::CanBeUsedOnce)};
    }

    void OnCreate() override;

    // A target meant for one piece stops taking pieces once it has one.
    bool IsFree() const { return !(CanBeUsedOnce && AlreadyUsed); }
    void OnDelivered(engine::SpriteRenderer& piece) {
        AlreadyUsed = true;
        Delivered.Invoke(piece);
    }
};

}  // namespace game::LevelActions::ActionTypes::Deliver
