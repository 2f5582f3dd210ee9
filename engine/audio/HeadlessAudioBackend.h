#pragma once
// Audio that plays nothing but keeps time: a voice sounds for its clip's length of the time it is
// advanced by (Update), pauses and resumes where it was, and loops for ever. Tests read what was played.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public IAudioBackend {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool music = false;
        float volume = 1.0f;
        double elapsed = 0;  // seconds sounded
        bool paused = false;
    };
    struct PlayRecord {
        std::string clip;
        bool loop;
        bool music;
    };

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool music) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void Update(float unscaledDelta) override;

    // The plays so far, in order: every one, up to kHistoryLimit; past that the older half goes, so a
    // headless game that runs for hours does not fill its memory with them.
    static constexpr size_t kHistoryLimit = 4096;
    const std::vector<PlayRecord>& History() const { return _history; }
    // A voice that has not ended or been stopped; null otherwise.
    const Voice* Find(VoiceId voice) const;
    size_t LiveVoiceCount() const { return _voices.size(); }

private:
    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<PlayRecord> _history;
    VoiceId _next = 0;
    VoiceId _music = 0;
};

}  // namespace engine
