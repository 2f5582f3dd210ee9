#pragma once
// One row of the sound effects table: an effect id and the clips it may sound as.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/Audio/AudioEffectId.h"

namespace game::Audio {

class AudioEffectData {
public:
    AudioEffectId Id = AudioEffectId::None;
    // One is picked at random each time the effect plays.
    std::vector<engine::AssetRef<engine::AudioClip>> Clips;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Id", &AudioEffectData::Id),
                          engine::Field("Clips", &AudioEffectData::Clips)};
    }
};

}  // namespace game::Audio
