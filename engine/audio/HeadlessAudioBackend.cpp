/*
 * Simulates playback by counting time, so sound logic can run without a device. Play adds a voice
 * to a map, Update ages it, and a voice that is stopped or finished is erased; an id not in the
 * map therefore counts as neither playing nor paused. _music holds the current music voice, or 0,
 * and must be cleared whenever that voice goes.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Sums of many frame steps fall a hair short of the exact length; do not make a clip last a frame longer.
constexpr double kTolerance = 1e-6;
}  // namespace

VoiceId HeadlessAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume,
                                   bool music) {
    VoiceId id = ++_next;
    // Drops the oldest half in one go, so the history stays bounded without shifting its entries
    // on every Play.
    if (_history.size() >= kHistoryLimit)
        _history.erase(_history.begin(), _history.begin() + static_cast<std::ptrdiff_t>(kHistoryLimit / 2));
    _history.push_back({clip ? clip->Name() : std::string(), loop, music});
    // A null clip is still recorded and gets an id, but has no voice and leaves the current music
    // running.
    if (!clip) return id;
    if (music && _music) Stop(_music);
    if (!loop && clip->Length() <= kTolerance) return id;  // nothing to sound
    _voices[id] = Voice{clip, loop, music, volume, 0.0, false};
    if (music) _music = id;
    return id;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

void HeadlessAudioBackend::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
}

void HeadlessAudioBackend::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = false;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
    if (voice == _music) _music = 0;
}

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

bool HeadlessAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

void HeadlessAudioBackend::Update(float unscaledDelta) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        if (!v.paused) v.elapsed += unscaledDelta;
        // Looping voices never end here; they last until stopped or replaced.
        if (!v.loop && v.elapsed >= v.clip->Length() - kTolerance) {
            // Must come before the erase, which invalidates the iterator it reads.
            if (it->first == _music) _music = 0;
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
