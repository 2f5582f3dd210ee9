#pragma once
// A step done with one tap while it is the current step: a knob on the stove, a bowl to pick. The tap
// counts as a pick-up and a let-go at once, so tips and the clock see it like any other grab.
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class ClickableItem : public NewScripts::StepItem {
public:
    // Editor fields.
    engine::AssetRef<engine::AudioClip> _audioClipDown;

    static constexpr auto Fields() {
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_audioClipDown", &ClickableItem::_audioClipDown)});
    }

    void Init() override;
    // The pulse only shows on an item that is on screen.
    void StartTip() override;
    void RemoveTip() override;
    // A tap on the item (a developer shortcut).
    void SimulateCompletion() override;

protected:
    void MouseDown() override;

private:
    TipPulse _tween;
};

}  // namespace game::LevelActions::ActionTypes
