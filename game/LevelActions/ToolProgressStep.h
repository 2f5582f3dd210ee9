#pragma once
// What the sieve and the rolling pin share: a tool held and moved until the distance it covered brings
// its progress to 1. A press picks it up (with a sound), every drag lets the step advance its progress,
// a release puts it down (another sound) unless the progress is full, and reaching 1 completes the step
// at once, even before the finger lifts. The counted distance survives releases; a completed tool does
// nothing more.
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions {

class ToolProgressStep : public NewScripts::StepItem, public NewScripts::IProgressProvider {
public:
    // Editor fields.
    engine::AssetRef<engine::AudioClip> _pickUpSound;
    engine::AssetRef<engine::AudioClip> _dropSound;
    engine::AssetRef<engine::AudioClip> _completeSound;

    static constexpr auto Fields() {
        using T = ToolProgressStep;
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_pickUpSound", &T::_pickUpSound),
                                         engine::Field("_dropSound", &T::_dropSound),
                                         engine::Field("_completeSound", &T::_completeSound)});
    }

    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;

    Utilities::Reactives::ReactiveProperty<float>& Progress() override { return _progress; }
    void Complete();

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

    // Moves the tool for this drag and returns the step's new progress.
    virtual float AdvanceProgress() = 0;

private:
    TipPulse _tween;
    Utilities::Reactives::ReactiveProperty<float> _progress{0.0f};
};

}  // namespace game::LevelActions
