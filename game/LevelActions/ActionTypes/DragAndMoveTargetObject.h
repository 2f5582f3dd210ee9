#pragma once
// The item dragged onto a target object moves that object to its final place (the lid onto the pot,
// the tray into the oven); the item itself goes home at once. A branch of the recipe can jump the step
// counter to another step, and a sub-action of a MultipleManager can be marked done.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/MultipleManager.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class DragAndMoveTargetObject : public NewScripts::StepItem {
public:
    using Objects = std::vector<engine::Handle<engine::Object>>;

    // Editor fields.
    engine::AssetRef<engine::AudioClip> audioClipDown;
    engine::AssetRef<engine::AudioClip> audioClipUp;
    engine::Handle<engine::Object> target;
    engine::Handle<engine::Object> finalPosition;
    float _snapDistance = DefaultSnapDistance;
    bool endIsVariant = false;
    int endStep = 0;
    bool isGroup = false;
    bool swapTargetObject = false;
    Objects objectToSwapList;
    Objects newObjectSwapList;
    bool changeTargetSprite = false;
    engine::AssetRef<engine::Sprite> targetSprite;
    engine::Handle<NewScripts::MultipleManager> multipleManager;
    int multipleId = 0;

    static constexpr auto Fields() {
        using D = DragAndMoveTargetObject;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("audioClipDown", &D::audioClipDown),
                       engine::Field("audioClipUp", &D::audioClipUp), engine::Field("target", &D::target),
                       engine::Field("finalPosition", &D::finalPosition),
                       engine::Field("_snapDistance", &D::_snapDistance),
                       engine::Field("endIsVariant", &D::endIsVariant), engine::Field("endStep", &D::endStep),
                       engine::Field("isGroup", &D::isGroup),
                       engine::Field("swapTargetObject", &D::swapTargetObject),
                       engine::Field("objectToSwapList", &D::objectToSwapList),
                       engine::Field("newObjectSwapList", &D::newObjectSwapList),
                       engine::Field("changeTargetSprite", &D::changeTargetSprite),
                       engine::Field("targetSprite", &D::targetSprite),
                       engine::Field("multipleManager", &D::multipleManager),
                       engine::Field("multipleId", &D::multipleId)});
    }

    void Init() override;
    // The item's own transform pulses, not the tip target.
    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;

    void MoveTargetAndReturn();
    void OnItemMoved();

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

private:
    engine::SpriteRenderer& MainRenderer() const;

    TipPulse _tween;
    HomePosition _originalPosition;
};

}  // namespace game::LevelActions::ActionTypes
