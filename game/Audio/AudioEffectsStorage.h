#pragma once
// The configuration asset that maps each effect id to its clips (config/audio-effects.asset.json).
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/Audio/AudioEffectData.h"
#include "game/Audio/IAudioService.h"

namespace game::Audio {

class AudioEffectsStorage {
public:
    std::vector<AudioEffectData> Data;

    // One clip of the first row for id, drawn at random. An id without a row raises
    // InvalidOperationException "No audio effect found for Id 'Coins'."; a row without clips is a
    // configuration error (IndexOutOfRangeException).
    Clip GetClip(AudioEffectId id) const;

    static constexpr auto Fields() { return std::tuple{engine::Field("Data", &AudioEffectsStorage::Data)}; }
};

}  // namespace game::Audio
