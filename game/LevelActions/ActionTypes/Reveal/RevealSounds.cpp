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
    if (now - _lastRevealSoundTime < _revealSoundInterval) return;
    _lastRevealSoundTime = now;
    auto* audio = _audioService.Get();
    int playId = -1;
    if (!audio || !audio->TryPlayEffect(_revealSound.Shared(), playId, false)) return;
    // The oldest id is forgotten, not stopped: it has most likely finished by now.
    if (_playingSounds.size() >= static_cast<size_t>(SoundsCapacity - 1)) _playingSounds.pop_front();
    _playingSounds.push_back(playId);
}

void RevealSounds::StopSounds() {
    auto* audio = _audioService.Get();
    while (!_playingSounds.empty()) {
        int playId = _playingSounds.front();
        _playingSounds.pop_front();
        if (audio) audio->TryStopEffect(playId);
    }
}

}  // namespace game::LevelActions::ActionTypes::Reveal

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Reveal::RevealSounds, "RevealSounds")
