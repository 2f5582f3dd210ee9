#pragma once
// One timed sound of a CustomAnimationSounds: the clip and when it plays, in seconds after the start.
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"

namespace game::Animations {

struct SoundWithTiming {
    engine::AssetRef<engine::AudioClip> Clip;
    float Time = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Clip", &SoundWithTiming::Clip),
                          engine::Field("Time", &SoundWithTiming::Time)};
    }
};

}  // namespace game::Animations
