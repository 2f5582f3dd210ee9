#pragma once
// Where sources send their sound. Desktop: SDL_mixer (MixerAudioBackend). Headless and tests: nothing is
// heard but every voice is tracked (HeadlessAudioBackend). Voices advance in real (unscaled) time:
// pausing the game does not pause sound by itself; the game pauses its effects when it wants to.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0 is never a voice

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts a clip from its beginning. Music streams on the one music channel (a new music voice
    // replaces the old one); other voices mix freely.
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool music) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;  // continues where it was paused
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Sounding now: started, not paused, not stopped and (unless looping) not yet at its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Once a frame, with the frame's unscaled time.
    virtual void Update(float unscaledDelta) = 0;
};

}  // namespace engine
