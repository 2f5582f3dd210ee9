#pragma once
// Desktop audio through SDL_mixer. The device starts opening on a worker thread when the backend is
// made (probing the sound system can take a tenth of a second, which must not stall a frame); the
// first Play waits for it if it is not open yet. When there is none (or it fails to open) a warning is
// logged once and every voice is tracked silently instead, exactly as the headless backend does, so
// the game behaves the same. A clip without a file, or whose file SDL_mixer cannot decode, is tracked
// silently too.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"

struct Mix_Chunk;
struct SDL_Thread;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public IAudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool music) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void Update(float unscaledDelta) override;

    // Whether a device is open (false before the first Play and when there is none).
    bool HasDevice() const { return _state == DeviceState::Open; }

private:
    enum class DeviceState { NotTried, Open, Missing };
    enum class Kind { Channel, Music, Silent };
    struct Route {
        Kind kind;
        int channel = -1;    // Channel
        VoiceId silent = 0;  // Silent: the voice in the silent tracker
    };
    struct Loaded {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };

    bool EnsureDevice();
    Loaded* LoadFor(const std::shared_ptr<AudioClip>& clip, bool music);
    VoiceId PlaySilently(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool music);
    bool Owns(VoiceId voice, const Route& route) const;
    const Route* RouteOf(VoiceId voice) const;

    DeviceState _state = DeviceState::NotTried;
    // The thread opening the device (an SDL thread: SDL frees what it keeps per thread when it ends),
    // and why no device opened (empty when one did).
    SDL_Thread* _opening = nullptr;
    std::string _openingFailure;
    std::string TakeOpening();
    HeadlessAudioBackend _silent;
    std::unordered_map<VoiceId, Route> _routes;
    std::unordered_map<int, VoiceId> _channelOwner;
    VoiceId _musicOwner = 0;
    std::map<const AudioClip*, Loaded> _loaded;
    VoiceId _next = 0;
};

}  // namespace engine
