#pragma once
// A sound source on an object: a clip, whether it loops, its volume, and whether it is the music (which
// streams on the one music channel). Play starts the clip from its beginning; Pause and Resume hold and
// continue it; Stop ends it. IsPlaying is true while the clip sounds: not when paused, and no longer once
// a one-shot has reached its end. A source stops when it is disabled or destroyed. It sends its sound
// to the IAudioBackend bound in the project container; with none bound it logs a warning and plays
// nothing.
#include <memory>
#include <tuple>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;  // "sounds/pop.wav"
    bool loop = false;
    float volume = 1.0f;
    bool music = false;

    static constexpr auto Fields() {
        return std::tuple{Field("clip", &AudioSource::clip), Field("loop", &AudioSource::loop),
                          Field("volume", &AudioSource::volume).Range(0, 1),
                          Field("music", &AudioSource::music)};
    }

    void Construct(Container& container) override;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;
    void SetVolume(float value);

    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IAudioBackend> _backend;
    VoiceId _voice = 0;
};

}  // namespace engine
