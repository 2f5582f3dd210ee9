/*
 * Looks up an effect's clips by scanning the rows in asset order and returning at the first match,
 * so with two Coins rows the second is never drawn from.
 */
#include "game/Audio/AudioEffectsStorage.h"

#include "engine/core/Errors.h"
#include "engine/scene/ConfigAsset.h"
#include "game/Extensions/ArrayExtensions.h"

namespace game::Audio {

Clip AudioEffectsStorage::GetClip(AudioEffectId id) const {
    for (const AudioEffectData& row : Data)
        if (row.Id == id) return Extensions::ArrayExtensions::GetRandom(row.Clips).Shared();
    throw engine::InvalidOperationException("No audio effect found for Id '" + engine::EnumToString(id) +
                                            "'.");
}

}  // namespace game::Audio

ENGINE_REGISTER_CONFIG_ASSET(game::Audio::AudioEffectsStorage, "AudioEffectsStorage")
