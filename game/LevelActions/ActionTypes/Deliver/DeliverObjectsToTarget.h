#pragma once
// A carrier (a spatula, a spoon, tongs): moved over loose pieces it picks up the first one it comes
// close to, and released with the piece over a free delivery target it delivers it there. One
// delivery completes the carrier's step; a piece not delivered stays on the carrier.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionTypes/Deliver/DeliveryTarget.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes::Deliver {

class DeliverObjectsToTarget : public NewScripts::StepItem {
public:
    // Editor fields.
    engine::Handle<engine::Object> _pickupPoint;
    bool _resetRotationOnPickUp = false;
    std::vector<engine::Handle<engine::Object>> _dropPoints;
    std::vector<engine::Handle<engine::SpriteRenderer>> _objectsToPickUp;
    std::vector<engine::Handle<DeliveryTarget>> _deliveryTargets;
    float _pickUpSqrMagnitude = 1;
    engine::AssetRef<engine::AudioClip> _audioClipDown;
    engine::AssetRef<engine::AudioClip> _objectTakenSound;
    engine::AssetRef<engine::AudioClip> _audioClipUp;
    engine::AssetRef<engine::AudioClip> _deliverySound;

    // Raised with the piece when the carrier takes it.
    engine::Event<engine::SpriteRenderer&> PiecePickedUp;

    static constexpr auto Fields() {
        using D = DeliverObjectsToTarget;
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_pickupPoint", &D::_pickupPoint),
                                         engine::Field("_resetRotationOnPickUp", &D::_resetRotationOnPickUp),
                                         engine::Field("_dropPoints", &D::_dropPoints),
                                         engine::Field("_objectsToPickUp", &D::_objectsToPickUp),
                                         engine::Field("_deliveryTargets", &D::_deliveryTargets),
                                         engine::Field("_pickUpSqrMagnitude", &D::_pickUpSqrMagnitude),
                                         engine::Field("_audioClipDown", &D::_audioClipDown),
                                         engine::Field("_objectTakenSound", &D::_objectTakenSound),
                                         engine::Field("_audioClipUp", &D::_audioClipUp),
                                         engine::Field("_deliverySound", &D::_deliverySound)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    // Takes the first piece it can reach from on top of it and delivers it to the first target (a
    // developer shortcut).
    void SimulateCompletion() override;

    // Takes the piece when it is active itself and the pickup point is within reach of it (a squared
    // distance, z counted too).
    bool TryPickUp(engine::SpriteRenderer& piece);
    // The nearest target that still takes pieces; none when there is none.
    DeliveryTarget* GetClosestTarget(glm::vec3 position) const;
    // Whether the point lies inside the collider, switched on for the test and left as it was.
    static bool CheckOverlapPoint(engine::Collider2D* collider, glm::vec3 point);
    void OnPieceDelivered(DeliveryTarget& target);

    engine::SpriteRenderer* PickedUpPiece() const { return _pickedUpPiece.Get(); }

protected:
    void MouseUp() override;
    void MouseDown() override;
    void MouseDrag() override;

private:
    void TryPickUpAny();
    void TryDeliver();

    HomePosition _originalPosition;
    TipPulse _tween;
    engine::Handle<engine::SpriteRenderer> _pickedUpPiece;
};

}  // namespace game::LevelActions::ActionTypes::Deliver
