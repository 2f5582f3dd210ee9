/*
 * Plays a clip through the bound audio backend, holding at most one voice at a time. Play stores
 * the voice id that the other calls pass on; 0 means there is none, and those calls then do
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void AudioSource::Construct(Container& container) {
    // The binding is optional; without it _backend stays null, which the other methods check.
    if (container.HasBinding<IAudioBackend>()) _backend = container.ResolveShared<IAudioBackend>();
}

void AudioSource::Play() {
    if (!_backend) {
        Log::Warning("Audio", "no audio backend: '" + Owner().Path() + "' plays nothing");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio", "cannot play the inactive sound source on '" + Owner().Path() + "'");
        return;
    }
    // Stopping the old voice first keeps a replay from sounding over it.
    if (_voice) _backend->Stop(_voice);
    _voice = clip ? _backend->Play(clip, loop, volume, music) : 0;
}

void AudioSource::Pause() {
    if (_backend && _voice) _backend->Pause(_voice);
}

void AudioSource::Resume() {
    if (_backend && _voice) _backend->Resume(_voice);
}

void AudioSource::Stop() {
    if (_backend && _voice) _backend->Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    return _backend && _voice && _backend->IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
    return _backend && _voice && _backend->IsPaused(_voice);
}

void AudioSource::SetVolume(float value) {
    // Kept in the field too, so the next Play starts at this volume.
    volume = value;
    if (_backend && _voice) _backend->SetVolume(_voice, value);
}

void AudioSource::OnDisable() {
    Stop();
}

// Harmless after OnDisable, since Stop has already cleared the voice.
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AudioSource, "AudioSource")
