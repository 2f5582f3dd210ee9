/*
 * Runs one play at a time on a reusable source. Play starts a timed wait for a one-shot only, so
 * each play ends either when that wait runs out or through Stop, and both ways end in the
 * service's Release.
 */
#include "game/Audio/AudioEffect.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Audio {

void AudioEffect::Init() {
    _tokenSource = engine::CancellationTokenSource::TiedTo(Owner());
}

void AudioEffect::Play(const Clip& clip, bool loop, int playId, bool ignorePause) {
    // Stop leaves the token source cancelled; reusing it would end the next one-shot's wait at
    // once.
    if (_tokenSource.IsCancellationRequested()) Init();
    _playId = playId;
    _isPlaying = true;
    _ignorePause = ignorePause;
    _source->clip = clip;
    _source->loop = loop;
    _source->Play();
    if (!loop)
        engine::StartTask(*this,
                          ReleaseWhenFinished(static_cast<float>(clip->Length()), _tokenSource.Token()),
                          "AudioEffect one-shot");
}

engine::Task<> AudioEffect::ReleaseWhenFinished(float seconds, engine::CancellationToken token) {
    co_await engine::DelayScaled(seconds, token);
    _audioService->Release(*this, true);
    _isPlaying = false;
}

void AudioEffect::Stop(bool removeFromPlayingSounds) {
    _source->Stop();
    _isPlaying = false;
    // Cancelled before the hand-back, so the old wait cannot release this player again during a
    // later play.
    _tokenSource.Cancel();
    _audioService->Release(*this, removeFromPlayingSounds);
}

void AudioEffect::Pause() {
    if (!_ignorePause) _source->Pause();
}

void AudioEffect::Unpause() {
    if (!_ignorePause) _source->Resume();
}

}  // namespace game::Audio

ENGINE_REGISTER_COMPONENT(game::Audio::AudioEffect, "AudioEffect")
