#pragma once
// Plays sounds at set times after its object is switched on. The timed sounds belong to the moment,
// not to the object: one still plays when the object was switched off or destroyed meanwhile.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Tasks.h"
#include "game/Animations/SoundWithTiming.h"
#include "game/Audio/IAudioService.h"

namespace game::Animations {

class CustomAnimationSounds : public engine::Component {
public:
    std::vector<SoundWithTiming> _sounds;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_sounds", &CustomAnimationSounds::_sounds)};
    }

    void Construct(engine::Container& container) override;
    void OnEnable() override;

private:
    // Holds nothing of the component: it may be gone when the sound is due.
    static engine::Task<> PlayLater(engine::Handle<Audio::IAudioService> audio, Audio::Clip clip,
                                    float seconds);

    engine::Handle<Audio::IAudioService> _audioService;
};

}  // namespace game::Animations
