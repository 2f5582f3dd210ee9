#pragma once
// A wait shown by a turning dial (or a lid): over the set time the transform turns from its resting
// angles to the target angles with a working sound, ends with the end sound and a heavy haptic, and a
// moment later turns back to rest.
#include <glm/vec3.hpp>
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

// Turns the direction of `from` toward `to` by the fraction t of the angle between them while the
// length goes linearly from one to the other. Where no single turn is defined (a zero vector, or two
// opposite ones) it goes straight from one to the other.
glm::vec3 SlerpAngles(glm::vec3 from, glm::vec3 to, float t);

class WaitTimerAction : public ContinuousAction {
public:
    // Editor fields.
    engine::Handle<engine::Object> _transformToRotate;
    engine::AssetRef<engine::AudioClip> _workingSound;
    engine::AssetRef<engine::AudioClip> _endSound;
    glm::vec3 _targetLocalRotation{0.0f};
    float _duration = 1.73f;
    float _resetRotationDelay = 0.35f;

    static constexpr auto Fields() {
        using W = WaitTimerAction;
        return std::tuple{engine::Field("_transformToRotate", &W::_transformToRotate),
                          engine::Field("_workingSound", &W::_workingSound),
                          engine::Field("_endSound", &W::_endSound),
                          engine::Field("_targetLocalRotation", &W::_targetLocalRotation),
                          engine::Field("_duration", &W::_duration),
                          engine::Field("_resetRotationDelay", &W::_resetRotationDelay)};
    }

    void Construct(engine::Container& container) override;
    // Takes the resting angles.
    void OnCreate() override;

    engine::Task<> Execute() override;
    void FinishAction() override { _duration = 0; }
    // Lengthens the wait, also the one running now: its turn is worked out again from the new length.
    void AddDuration(float duration) { _duration += duration; }

    bool Working() const { return _working; }

private:
    engine::Task<> TurnBackLater();
    void TakeRestingAngles();

    engine::Handle<Audio::IAudioService> _audioService;
    std::shared_ptr<engine::IHaptics> _haptics;
    glm::vec3 _defaultLocalRotation{0.0f};
    bool _restingAnglesTaken = false;
    bool _working = false;
};

}  // namespace game::LevelActions::ActionTypes
