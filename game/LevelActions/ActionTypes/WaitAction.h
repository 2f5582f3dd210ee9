#pragma once
// A wait with a working sound: the loop plays for the set time, then the end sound and a heavy haptic.
#include <memory>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionTypes/ContinuousAction.h"

namespace engine {
class IHaptics;
}

namespace game::LevelActions::ActionTypes {

class WaitAction : public ContinuousAction {
public:
    // Editor fields.
    engine::AssetRef<engine::AudioClip> _workingSound;
    engine::AssetRef<engine::AudioClip> _endSound;
    bool _useEndVibration = true;
    float _duration = 1.73f;

    static constexpr auto Fields() {
        using W = WaitAction;
        return std::tuple{engine::Field("_workingSound", &W::_workingSound),
                          engine::Field("_endSound", &W::_endSound),
                          engine::Field("_useEndVibration", &W::_useEndVibration),
                          engine::Field("_duration", &W::_duration)};
    }

    void Construct(engine::Container& container) override;

    // Counts scaled time, so it stands still while the game is paused; cancelled when this component
    // is destroyed.
    engine::Task<> Execute() override;
    // The running wait ends at its next check, with its end sound; a later one ends at once.
    void FinishAction() override { _duration = 0; }

private:
    engine::Handle<Audio::IAudioService> _audioService;
    std::shared_ptr<engine::IHaptics> _haptics;
};

}  // namespace game::LevelActions::ActionTypes
