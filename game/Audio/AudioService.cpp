/*
 * Plays music on one source and effects on pooled players, and keeps both in step with the saved
 * settings. An effect request passes the sound setting, takes a player from the pool, is listed in
 * _playingSounds and starts under a fresh id; the player later comes back through Release, which
 * returns it to the pool and usually unlists it. Construct must come first, as it creates the pool
 * and the settings holder used by the rest, and Init then subscribes to the settings.
 */
#include "game/Audio/AudioService.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Audio {

void AudioService::Construct(engine::Container& container) {
    _saveDataHolder = container.ResolveShared<SaveLoad::Data::SaveDataHolder>();
    _effectsPool = std::make_unique<engine::ObjectPool<engine::Handle<AudioEffect>>>(
        engine::PoolCallbacks<engine::Handle<AudioEffect>>{
            .create = [this] { return CreatePlayer(); },
            .onGet = [](engine::Handle<AudioEffect>& player) { player->Owner().SetActive(true); },
            .onRelease = [](engine::Handle<AudioEffect>& player) { player->Owner().SetActive(false); },
            .collectionCheck = true,
            .defaultCapacity = 10,
            .maxSize = 10000,
        });
}

engine::Handle<AudioEffect> AudioService::CreatePlayer() {
    AudioEffect& player = _audioEffectTemplate.Instantiate(Owner());
    player.Construct(engine::HandleAs<IAudioService>(this));
    player.Init();
    return engine::HandleOf(player);
}

bool AudioService::SoundOn() const {
    // Read through the holder on every call, so a settings record swapped in later counts at once,
    // even before Init follows it.
    return _saveDataHolder->SettingsData->Sound.Value();
}

void AudioService::PlayMusic() {
    // A paused source continues where it stopped; one that is sounding goes on undisturbed.
    if (_musicSource->IsPaused())
        _musicSource->Resume();
    else if (!_musicSource->IsPlaying())
        _musicSource->Play();
}

void AudioService::PauseMusic() {
    _musicSource->Pause();
}

bool AudioService::TryPlayEffect(const Clip& clip, int& playId, bool loop) {
    playId = -1;
    if (!SoundOn() || !clip) return false;
    playId = PlayEffect(clip, loop);
    return true;
}

bool AudioService::TryPlayEffect(AudioEffectId id, int& playId, bool loop) {
    playId = -1;
    // Checked before the lookup, so with the sound off an id without a row returns false instead
    // of throwing from GetClip.
    if (!SoundOn()) return false;
    return TryPlayEffect(_effectsStorage->GetClip(id), playId, loop);
}

void AudioService::TryPlayEffect(const Clip& clip) {
    if (SoundOn() && clip) PlayEffect(clip, false);
}

void AudioService::TryPlayEffect(AudioEffectId id, bool ignorePause) {
    if (!SoundOn()) return;
    if (Clip clip = _effectsStorage->GetClip(id)) PlayEffect(clip, false, ignorePause);
}

int AudioService::PlayEffect(const Clip& clip, bool loop, bool ignorePause) {
    // Raised before use: the counter starts at 0, so the first effect gets id 1 and -1 stays free
    // to mean that nothing played.
    ++_playId;
    engine::Handle<AudioEffect> player = _effectsPool->Get();
    // Listed before it plays: a clip of no length hands its player back at once, and must find it.
    if (std::find(_playingSounds.begin(), _playingSounds.end(), player) == _playingSounds.end())
        _playingSounds.push_back(player);
    player->Play(clip, loop, _playId, ignorePause);
    return _playId;
}

void AudioService::TryStopEffect(int playId) {
    if (playId == -1) return;
    // Matching by id rather than by player keeps old ids harmless: if a player finished play 4 and
    // now sounds as play 7, stopping 4 finds nothing and 7 goes on.
    auto found = std::find_if(_playingSounds.begin(), _playingSounds.end(),
                              [playId](const auto& player) { return player && player->PlayId() == playId; });
    if (found == _playingSounds.end()) return;
    // Copied out of the list because Stop(true) erases the entry while the call is still running.
    engine::Handle<AudioEffect> player = *found;
    player->Stop(true);
}

template <class F>
void AudioService::ForEachPlaying(F&& action) {
    // A copy: an action may hand a player back, which changes the list.
    std::vector<engine::Handle<AudioEffect>> playing = _playingSounds;
    for (const auto& player : playing)
        if (AudioEffect* p = player.Get()) action(*p);
}

void AudioService::StopAndClearEffects() {
    ForEachPlaying([](AudioEffect& player) {
        // Players held by a pause still count as playing and are stopped too. Passing false leaves
        // the list alone, since it is emptied in one go below.
        if (player.IsPlaying()) player.Stop(false);
    });
    _playingSounds.clear();
}

void AudioService::PauseEffects() {
    ForEachPlaying([](AudioEffect& player) { player.Pause(); });
}

void AudioService::ResumeEffects() {
    ForEachPlaying([](AudioEffect& player) { player.Unpause(); });
}

void AudioService::Release(AudioEffect& element, bool removeFromPlayingSounds) {
    engine::Handle<AudioEffect> player = engine::HandleOf(element);
    _effectsPool->Release(player);
    if (removeFromPlayingSounds) std::erase(_playingSounds, player);
}

void AudioService::Init() {
    // Drops the earlier subscriptions first, so calling Init again, for example after another
    // record was loaded, does not leave handlers on the old one or add them twice.
    Dispose();
    _followedSettings = _saveDataHolder->SettingsData;
    // Subscribing reports only later changes, so the current music value is applied by hand.
    OnMusicChanged();
    _followedSettings->Music.AddValueChanged(this, &AudioService::OnMusicChanged);
    _followedSettings->Sound.AddValueChanged(this, &AudioService::OnSoundChanged);
}

void AudioService::OnMusicChanged() {
    if (_followedSettings->Music.Value())
        PlayMusic();
    else
        PauseMusic();
}

void AudioService::OnSoundChanged() {
    // Switching the sound back on starts nothing: loops stopped here stay silent until someone
    // plays them again.
    if (!_followedSettings->Sound.Value()) StopAndClearEffects();
}

void AudioService::Reset() {
    PauseMusic();
    PlayMusic();
    PauseEffects();
    ResumeEffects();
}

void AudioService::Dispose() {
    // Nothing is followed before Init or after an earlier Dispose, which makes repeated calls
    // harmless.
    if (!_followedSettings) return;
    _followedSettings->Music.RemoveValueChanged(this, &AudioService::OnMusicChanged);
    _followedSettings->Sound.RemoveValueChanged(this, &AudioService::OnSoundChanged);
    _followedSettings.reset();
}

}  // namespace game::Audio

ENGINE_REGISTER_COMPONENT(game::Audio::AudioService, "AudioService")
