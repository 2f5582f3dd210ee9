#pragma once
// The puff of smoke that hides the table while a stage changes. SetSmoke(true) plays the smoke sound
// and shows the puff; SetSmoke(false) lets the puff fade and switches it off a second later. The newest
// call wins: turning the smoke on again before that second is up keeps it on.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
namespace game::Audio {
class IAudioService;
}

namespace game {

class SmokeAnimController : public engine::Component {
public:
    // Editor fields: the puff's state machine (a bool parameter "On") and the object it animates.
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Object> _animation;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_animator", &SmokeAnimController::_animator),
                          engine::Field("_animation", &SmokeAnimController::_animation)};
    }

    // Long enough for the fade-out of the puff to finish before its object goes.
    static constexpr float SwitchOffDelaySeconds = 1.0f;

    void Construct(engine::Container& container) override;
    void SetSmoke(bool state);
    // The state the last call asked for.
    bool IsSmoking() const { return _smoking; }

private:
    engine::Task<> SwitchOffLater(unsigned call);

    engine::Handle<Audio::IAudioService> _audioService;
    bool _smoking = false;
    // Counts calls, so a pending switch-off can tell whether a newer call came after it.
    unsigned _calls = 0;
};

}  // namespace game
