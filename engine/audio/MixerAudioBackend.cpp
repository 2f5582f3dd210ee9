/*
 * Plays clips through SDL_mixer and falls back, voice by voice, to a silent tracker that only
 * keeps time. Play hands out an id and records a route for it: a mixer channel, the single music
 * stream or a voice in the tracker. Later calls look the route up through RouteOf, which yields
 * nothing once a newer voice has taken the channel or the music. Update advances the silent voices
 * and forgets routes whose sound has ended, so it has to be called regularly. The device opens on
 * its own thread, whose result is read only after waiting for it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Clamps before scaling to SDL_mixer's integer range of 0 to 128: 0.5 gives 64, and 1.7 gives 128
// just as 1.0 does.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Opens the device; the reason when it cannot, empty when it did.
std::string OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The text is copied before the subsystem shuts down, because later SDL calls may replace
        // it.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    return {};
}

// Passes the reason back through the pointer, since an SDL thread can return only an int.
int OpenDeviceOnThread(void* failure) {
    *static_cast<std::string*>(failure) = OpenDevice();
    return 0;
}
}  // namespace

// The thread writes into _openingFailure, so nothing may read that member until TakeOpening has
// waited for the thread.
MixerAudioBackend::MixerAudioBackend() {
    _opening = SDL_CreateThread(OpenDeviceOnThread, "audio-open", &_openingFailure);
}

// Waits for the opening thread; opens the device here when no thread could be made.
std::string MixerAudioBackend::TakeOpening() {
    if (!_opening) return OpenDevice();
    SDL_WaitThread(_opening, nullptr);
    _opening = nullptr;
    return _openingFailure;
}

MixerAudioBackend::~MixerAudioBackend() {
    // A device still opening is waited for, so that it is closed as well.
    if (_opening) _state = TakeOpening().empty() ? DeviceState::Open : DeviceState::Missing;
    if (_state != DeviceState::Open) return;
    // Playback halts first, then the samples are freed, and the device closes last, so the mixer
    // never reads freed data.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, loaded] : _loaded) {
        if (loaded.chunk) Mix_FreeChunk(loaded.chunk);
        if (loaded.music) Mix_FreeMusic(loaded.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::EnsureDevice() {
    if (_state != DeviceState::NotTried) return _state == DeviceState::Open;
    // Set before the attempt, so a failure leaves it in place: later plays go straight to the
    // silent tracker without a second try or warning.
    _state = DeviceState::Missing;
    const std::string reason = TakeOpening();
    if (!reason.empty()) {
        Log::Warning("Audio", "no audio device (" + reason + "): sounds are tracked silently");
        return false;
    }
    // SDL_mixer marks a paused channel with SDL's tick count, so a pause in SDL's very first
    // millisecond (a device that opens at once, as the dummy one does) would not hold.
    if (SDL_GetTicks64() == 0) SDL_Delay(1);
    _state = DeviceState::Open;
    return true;
}

// Returns the cached samples for the clip, decoding them on first use, or null when there is no
// path or decoding fails. One entry can hold both forms, as a clip may be played as a sound and as
// music.
MixerAudioBackend::Loaded* MixerAudioBackend::LoadFor(const std::shared_ptr<AudioClip>& clip, bool music) {
    // Forget the samples of clips nobody holds any more.
    for (auto it = _loaded.begin(); it != _loaded.end();) {
        // The cache is keyed by raw address, so expired entries must go before the lookup: a new
        // clip allocated at an old one's address would otherwise get the old samples.
        if (it->second.clip.expired()) {
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            if (it->second.music) Mix_FreeMusic(it->second.music);
            it = _loaded.erase(it);
        } else {
            ++it;
        }
    }
    if (clip->Path().empty()) return nullptr;
    Loaded& entry = _loaded[clip.get()];
    entry.clip = clip;
    if (music && !entry.music) {
        entry.music = Mix_LoadMUS(clip->Path().c_str());
        if (!entry.music) Log::Warning("Audio", "cannot play '" + clip->Path() + "': " + Mix_GetError());
    } else if (!music && !entry.chunk) {
        entry.chunk = Mix_LoadWAV(clip->Path().c_str());
        if (!entry.chunk) Log::Warning("Audio", "cannot play '" + clip->Path() + "': " + Mix_GetError());
    }
    if ((music && !entry.music) || (!music && !entry.chunk)) return nullptr;
    return &entry;
}

VoiceId MixerAudioBackend::PlaySilently(const std::shared_ptr<AudioClip>& clip, bool loop, float volume,
                                        bool music) {
    // The id handed out comes from this backend's own counter; the tracker numbers its voices
    // separately, and the route links the two.
    VoiceId id = ++_next;
    _routes[id] = Route{Kind::Silent, -1, _silent.Play(clip, loop, volume, music)};
    return id;
}

VoiceId MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, bool music) {
    // A null clip still gets a fresh id, but no route, so later calls with that id do nothing or
    // return false.
    if (!clip) return ++_next;
    if (!EnsureDevice()) return PlaySilently(clip, loop, volume, music);
    Loaded* loaded = LoadFor(clip, music);
    if (!loaded) return PlaySilently(clip, loop, volume, music);

    VoiceId id = ++_next;
    if (music) {
        // Mix_PlayMusic counts total plays, so 1 means once, while Mix_PlayChannel below counts
        // extra repeats, so 0 means once. In both, -1 loops for ever.
        if (Mix_PlayMusic(loaded->music, loop ? -1 : 1) != 0) return PlaySilently(clip, loop, volume, music);
        Mix_VolumeMusic(MixVolume(volume));
        // There is one music stream, so taking ownership also makes the previous music voice's
        // route stale.
        _musicOwner = id;
        _routes[id] = Route{Kind::Music};
        return id;
    }
    int channel = Mix_PlayChannel(-1, loaded->chunk, loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: make room and try again
        // Passing -1 only asks for the current number of channels, so the first time this runs 32
        // become 64.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, loaded->chunk, loop ? -1 : 0);
    }
    if (channel < 0) return PlaySilently(clip, loop, volume, music);
    Mix_Volume(channel, MixVolume(volume));
    // Overwriting the owner cuts off an earlier voice that used this channel. If voice 5 ended on
    // channel 3 and voice 9 now plays there, Pause(5) finds no route and leaves voice 9 alone.
    _channelOwner[channel] = id;
    _routes[id] = Route{Kind::Channel, channel};
    return id;
}

const MixerAudioBackend::Route* MixerAudioBackend::RouteOf(VoiceId voice) const {
    auto it = _routes.find(voice);
    if (it == _routes.end() || !Owns(voice, it->second)) return nullptr;
    return &it->second;
}

bool MixerAudioBackend::Owns(VoiceId voice, const Route& route) const {
    switch (route.kind) {
        case Kind::Channel: {
            auto it = _channelOwner.find(route.channel);
            return it != _channelOwner.end() && it->second == voice;
        }
        case Kind::Music:
            return _musicOwner == voice;
        case Kind::Silent:
            return true;
    }
    return false;
}

void MixerAudioBackend::Pause(VoiceId voice) {
    const Route* r = RouteOf(voice);
    if (!r) return;
    if (r->kind == Kind::Channel)
        Mix_Pause(r->channel);
    else if (r->kind == Kind::Music)
        Mix_PauseMusic();
    else
        _silent.Pause(r->silent);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    const Route* r = RouteOf(voice);
    if (!r) return;
    if (r->kind == Kind::Channel)
        Mix_Resume(r->channel);
    else if (r->kind == Kind::Music)
        Mix_ResumeMusic();
    else
        _silent.Resume(r->silent);
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const Route* r = RouteOf(voice);
    if (r) {
        if (r->kind == Kind::Channel) {
            Mix_HaltChannel(r->channel);
            _channelOwner.erase(r->channel);
        } else if (r->kind == Kind::Music) {
            Mix_HaltMusic();
            _musicOwner = 0;
        } else {
            _silent.Stop(r->silent);
        }
    }
    // Runs for a stale route too, and only after the last use of r, which points into this map.
    _routes.erase(voice);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const Route* r = RouteOf(voice);
    if (!r) return;
    if (r->kind == Kind::Channel)
        Mix_Volume(r->channel, MixVolume(volume));
    else if (r->kind == Kind::Music)
        Mix_VolumeMusic(MixVolume(volume));
    else
        _silent.SetVolume(r->silent, volume);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const Route* r = RouteOf(voice);
    if (!r) return false;
    // Mix_Playing also counts a paused channel as playing, so the pause state has to be checked
    // separately.
    if (r->kind == Kind::Channel) return Mix_Playing(r->channel) && !Mix_Paused(r->channel);
    if (r->kind == Kind::Music) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return _silent.IsPlaying(r->silent);
}

bool MixerAudioBackend::IsPaused(VoiceId voice) const {
    const Route* r = RouteOf(voice);
    if (!r) return false;
    if (r->kind == Kind::Channel) return Mix_Playing(r->channel) && Mix_Paused(r->channel);
    if (r->kind == Kind::Music) return Mix_PlayingMusic() && Mix_PausedMusic();
    return _silent.IsPaused(r->silent);
}

void MixerAudioBackend::Update(float unscaledDelta) {
    // The tracker advances first, so a silent voice that ends in this step loses its route in the
    // same call.
    _silent.Update(unscaledDelta);
    // Forget routes whose sound has ended, so the maps do not grow with every one-shot.
    for (auto it = _routes.begin(); it != _routes.end();) {
        const Route& r = it->second;
        bool ended = !Owns(it->first, r) || (r.kind == Kind::Channel && !Mix_Playing(r.channel)) ||
                     (r.kind == Kind::Music && !Mix_PlayingMusic()) ||
                     (r.kind == Kind::Silent && !_silent.Find(r.silent));
        if (ended) {
            // Ownership is checked again because a route may have ended by losing its channel;
            // erasing the owner then would cut off the newer voice.
            if (r.kind == Kind::Channel && Owns(it->first, r)) _channelOwner.erase(r.channel);
            if (r.kind == Kind::Music && Owns(it->first, r)) _musicOwner = 0;
            it = _routes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
