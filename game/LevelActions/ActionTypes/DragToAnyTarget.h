#pragma once
// Dropping an item onto any one of several free places: a piece of dough into any free cup of a tray.
// The item may test several points of itself (both ends of a long piece); the first point that is
// within snap reach of its nearest free place chooses that place. The place is used, its reactions
// run, and the step completes.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionReactions/ActionTarget.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class DragToAnyTarget : public NewScripts::StepItem {
public:
    // Editor fields.
    std::vector<engine::Handle<engine::Object>> _dragPoints;
    bool _spriteOrderPlus = true;
    std::vector<engine::Handle<ActionReactions::ActionTarget>> _targets;
    float _snapDistance = DefaultSnapDistance;
    bool _playDropSoundOnSuccess = true;
    engine::AssetRef<engine::AudioClip> _audioClipDown;
    engine::AssetRef<engine::AudioClip> _audioClipUp;
    engine::AssetRef<engine::AudioClip> audioClipDrop;
    bool _returnToStartPosition = false;

    static constexpr auto Fields() {
        using D = DragToAnyTarget;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("_dragPoints", &D::_dragPoints),
                       engine::Field("_spriteOrderPlus", &D::_spriteOrderPlus),
                       engine::Field("_targets", &D::_targets),
                       engine::Field("_snapDistance", &D::_snapDistance),
                       engine::Field("_playDropSoundOnSuccess", &D::_playDropSoundOnSuccess),
                       engine::Field("_audioClipDown", &D::_audioClipDown),
                       engine::Field("_audioClipUp", &D::_audioClipUp),
                       engine::Field("audioClipDrop", &D::audioClipDrop),
                       engine::Field("_returnToStartPosition", &D::_returnToStartPosition)});
    }

    // Without drag points the item tests its own position.
    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    // Plays a drop onto the first free place (a developer shortcut).
    void SimulateCompletion() override;

    // The nearest place that is neither used nor disabled; none when every place is taken.
    ActionReactions::ActionTarget* GetClosestTarget(glm::vec3 position) const;
    // Uses the place (its reactions run now) and completes the step.
    void OnItemSnapped(ActionReactions::ActionTarget& target);

protected:
    void MouseUp() override;
    void MouseDown() override;
    void MouseDrag() override;

private:
    ActionReactions::ActionTarget* ChooseTarget() const;
    ActionReactions::ActionTarget* Release();
    void SetMainOrder(int order);

    HomePosition _originalPosition;
    TipPulse _tween;
};

}  // namespace game::LevelActions::ActionTypes
