#pragma once
// The most common step: the player drags an ingredient or a tool onto one of its target points, and a
// release close enough to the nearest one completes the step. In click mode a tap on the current step
// completes it instead. Completion can change the item's sprite and another sprite (the bowl filling
// up), leave the item on the target or send it home, and start the next stage behind smoke.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"

namespace game {
class SmokeAnimController;
}

namespace game::LevelActions::ActionTypes {

class DragToTarget : public NewScripts::StepItem {
public:
    // Editor fields.
    bool deactivateIfInvalidStep = false;
    bool isClick = false;
    float offsetX = 0;
    float offsetY = 0;
    bool _playDropSoundOnSuccess = true;
    engine::AssetRef<engine::AudioClip> audioClipDown;
    engine::AssetRef<engine::AudioClip> audioClipUp;
    engine::AssetRef<engine::AudioClip> audioClipDrop;
    engine::AssetRef<engine::Sprite> spriteOnDrag;
    std::vector<engine::Handle<engine::Object>> _targets;
    float _snapDistance = DefaultSnapDistance;
    bool changeSprite = false;
    engine::AssetRef<engine::Sprite> spriteToChange;
    bool changeSpriteTargetObject = false;
    engine::Handle<engine::SpriteRenderer> spriteRendererTargetObject;
    engine::AssetRef<engine::Sprite> spriteToChangeTargetObject;
    bool returnToStartPosition = false;
    bool isDelay = false;
    float delay = 0;
    engine::Handle<SmokeAnimController> smoke;

    static constexpr auto Fields() {
        using D = DragToTarget;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("deactivateIfInvalidStep", &D::deactivateIfInvalidStep),
                       engine::Field("isClick", &D::isClick),
                       engine::Field("offsetX", &D::offsetX),
                       engine::Field("offsetY", &D::offsetY),
                       engine::Field("_playDropSoundOnSuccess", &D::_playDropSoundOnSuccess),
                       engine::Field("audioClipDown", &D::audioClipDown),
                       engine::Field("audioClipUp", &D::audioClipUp),
                       engine::Field("audioClipDrop", &D::audioClipDrop),
                       engine::Field("spriteOnDrag", &D::spriteOnDrag),
                       engine::Field("_targets", &D::_targets).RequiredUnless("isClick"),
                       engine::Field("_snapDistance", &D::_snapDistance),
                       engine::Field("changeSprite", &D::changeSprite),
                       engine::Field("spriteToChange", &D::spriteToChange),
                       engine::Field("changeSpriteTargetObject", &D::changeSpriteTargetObject),
                       engine::Field("spriteRendererTargetObject", &D::spriteRendererTargetObject),
                       engine::Field("spriteToChangeTargetObject", &D::spriteToChangeTargetObject),
                       engine::Field("returnToStartPosition", &D::returnToStartPosition),
                       engine::Field("isDelay", &D::isDelay),
                       engine::Field("delay", &D::delay),
                       engine::Field("smoke", &D::smoke)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    // Plays a perfect drop onto the first target (a developer shortcut).
    void SimulateCompletion() override;

    bool HasTarget() const { return !_targets.empty(); }
    // The nearest of the targets to the item's own position; none (with the search's start value) when
    // there is no target.
    engine::Object* GetClosestTarget(float& sqrMagnitudeToTarget) const;
    // The completion sequence of a successful release.
    void OnItemSnapped();

protected:
    void MouseUp() override;
    void MouseDown() override;
    void MouseDrag() override;

private:
    bool IsCurrent() const;
    // With deactivateIfInvalidStep set, an item that is not on its step ignores the pointer entirely.
    bool IgnoresInput() const { return IsCompleted() || (deactivateIfInvalidStep && !IsCurrent()); }
    engine::SpriteRenderer& MainRenderer() const;
    bool ReleaseOnTarget();

    std::shared_ptr<engine::Sprite> _startSprite;
    HomePosition _originalPosition;
    TipPulse _tipPulse;
};

}  // namespace game::LevelActions::ActionTypes
