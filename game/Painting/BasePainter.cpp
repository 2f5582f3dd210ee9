/*
 * Spaces out the paint sounds and remembers their play ids so that StopSounds can end them
 * together.
 */
#include "game/Painting/BasePainter.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Audio/IAudioService.h"

namespace game::Painting {

void BasePainter::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void BasePainter::TryPlayPaintSound() {
    float now = static_cast<float>(GetTime().TimeSinceStart());
    // With an interval of 0.2, a try that passes at 5.0 s turns away those before 5.2 s.
    if (now - _lastPaintSoundTime < _paintSoundInterval) return;
    _lastPaintSoundTime = now;
    auto* audio = _audioService.Get();
    int playId = -1;
    if (!audio || !audio->TryPlayEffect(_paintSound.Shared(), playId, false)) return;
    if (_playingSounds.size() >= MaxQueuedSounds) _playingSounds.pop_front();
    _playingSounds.push_back(playId);
}

void BasePainter::StopSounds() {
    auto* audio = _audioService.Get();
    while (!_playingSounds.empty()) {
        int playId = _playingSounds.front();
        _playingSounds.pop_front();
        // Ids are dropped even without a sound service, so the queue always ends empty.
        if (audio) audio->TryStopEffect(playId);
    }
}

}  // namespace game::Painting
