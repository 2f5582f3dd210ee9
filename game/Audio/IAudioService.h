#pragma once
// The one sound service: the music, and pooled sound effects with play ids. Nothing plays while the
// player's sound setting is off.
#include <memory>

#include "game/Audio/AudioEffectId.h"

namespace engine {
class AudioClip;
}

namespace game::Audio {

class AudioEffect;

using Clip = std::shared_ptr<engine::AudioClip>;

class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void PlayMusic() = 0;
    virtual void PauseMusic() = 0;
    // playId is -1 when nothing played; ids start at 1 and are never reused.
    virtual bool TryPlayEffect(const Clip& clip, int& playId, bool loop = false) = 0;
    virtual bool TryPlayEffect(AudioEffectId id, int& playId, bool loop = false) = 0;
    virtual void TryPlayEffect(const Clip& clip) = 0;
    virtual void TryPlayEffect(AudioEffectId id, bool ignorePause = false) = 0;
    virtual void TryStopEffect(int playId) = 0;
    virtual void StopAndClearEffects() = 0;
    virtual void PauseEffects() = 0;
    virtual void ResumeEffects() = 0;
    virtual void Release(AudioEffect& element, bool removeFromPlayingSounds = true) = 0;
    virtual void Init() = 0;
    virtual void Reset() = 0;
};

}  // namespace game::Audio
