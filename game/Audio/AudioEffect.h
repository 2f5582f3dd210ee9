#pragma once
// One pooled effect player: a sound source that plays a clip under a play id. A one-shot hands itself
// back to the sound service when its clip has had its length of game time; a loop plays until stopped.
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Tasks.h"
#include "game/Audio/IAudioService.h"

namespace game::Audio {

class AudioEffect : public engine::Component {
public:
    using engine::Component::Construct;

    // The service that made this player and takes it back.
    void Construct(engine::Handle<IAudioService> audioService) { _audioService = std::move(audioService); }
    // Ties the player's waits to its object: a destroyed player releases nothing.
    void Init();

    void Play(const Clip& clip, bool loop, int playId, bool ignorePause);
    // Stops the sound and any pending one-shot wait, and hands the player back to the service.
    void Stop(bool removeFromPlayingSounds);
    // Pause and Unpause leave a player started with ignorePause playing.
    void Pause();
    void Unpause();

    bool IsPlaying() const { return _isPlaying; }
    int PlayId() const { return _playId; }

    static constexpr auto Fields() { return std::tuple{engine::Field("_source", &AudioEffect::_source)}; }

private:
    engine::Task<> ReleaseWhenFinished(float seconds, engine::CancellationToken token);

    engine::Handle<engine::AudioSource> _source;
    engine::Handle<IAudioService> _audioService;
    engine::CancellationTokenSource _tokenSource;
    bool _ignorePause = false;
    bool _isPlaying = false;
    int _playId = 0;
};

}  // namespace game::Audio
