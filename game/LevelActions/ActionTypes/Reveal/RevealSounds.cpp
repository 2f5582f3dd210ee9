/*
 * Plays a reveal tool's sounds through the audio service resolved in Construct, and keeps the play
 * ids of the reveal sounds so that StopSounds can cut them off.
 */
#include "game/LevelActions/ActionTypes/Reveal/RevealSounds.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Audio/IAudioService.h"
#include "game/LevelActions/ActionMechanics.h"

namespace game::LevelActions::ActionTypes::Reveal {

void RevealSounds::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void RevealSounds::PlayPickUpSound() {
    PlayClip(_audioService.Get(), _pickUpSound);
}

void RevealSounds::PlayDropSound() {
    PlayClip(_audioService.Get(), _dropSound);
}

void RevealSounds::TryPlayRevealSound() {
    float now = static_cast<float>(GetTime().TimeSinceStart());
    // At an interval of 0.2, a sound at 1.0 s blocks a call at 1.1 s and lets one at 1.25 s
    // through.
    if (now - _lastRevealSoundTime < _revealSoundInterval) return;
    // Stamped before playing, so a refused play also waits out the interval.
    _lastRevealSoundTime = now;
    auto* audio = _audioService.Get();
    int playId = -1;
    if (!audio || !audio->TryPlayEffect(_revealSound.Shared(), playId, false)) return;
    _playingSounds.Add(playId);
}

void RevealSounds::StopSounds() {
    _playingSounds.StopAll(_audioService.Get());
}

}  // namespace game::LevelActions::ActionTypes::Reveal

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Reveal::RevealSounds, "RevealSounds")
