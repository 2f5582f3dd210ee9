#pragma once
// The one sound service, a component on a template object that the container copies once (it then
// outlives every scene). The music is one sound source that follows the music setting; effects play on
// pooled players, each under a play id that only grows. While the sound setting is off nothing plays,
// and switching it off stops everything that does.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/FieldKinds.h"
#include "game/Audio/AudioEffect.h"
#include "game/Audio/AudioEffectsStorage.h"
#include "game/Audio/IAudioService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::Audio {

class AudioService : public engine::Component, public IAudioService {
public:
    void Construct(engine::Container& container) override;
    void OnDestroy() override { Dispose(); }

    void PlayMusic() override;
    void PauseMusic() override;
    bool TryPlayEffect(const Clip& clip, int& playId, bool loop = false) override;
    bool TryPlayEffect(AudioEffectId id, int& playId, bool loop = false) override;
    void TryPlayEffect(const Clip& clip) override;
    void TryPlayEffect(AudioEffectId id, bool ignorePause = false) override;
    void TryStopEffect(int playId) override;
    void StopAndClearEffects() override;
    void PauseEffects() override;
    void ResumeEffects() override;
    void Release(AudioEffect& element, bool removeFromPlayingSounds = true) override;
    // Applies the music setting and follows both settings of the settings record loaded by then.
    void Init() override;
    void Reset() override;
    // Stops following the settings.
    void Dispose();

    // The players sounding now (or held paused), in the order they started.
    size_t PlayingCount() const { return _playingSounds.size(); }
    const engine::ObjectPool<engine::Handle<AudioEffect>>& EffectsPool() const { return *_effectsPool; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_effectsStorage", &AudioService::_effectsStorage),
                          engine::Field("_musicSource", &AudioService::_musicSource),
                          engine::Field("_audioEffectTemplate", &AudioService::_audioEffectTemplate)};
    }

private:
    bool SoundOn() const;
    int PlayEffect(const Clip& clip, bool loop, bool ignorePause = false);
    engine::Handle<AudioEffect> CreatePlayer();
    void OnMusicChanged();
    void OnSoundChanged();
    template <class F>
    void ForEachPlaying(F&& action);

    engine::AssetRef<AudioEffectsStorage> _effectsStorage;
    engine::Handle<engine::AudioSource> _musicSource;
    engine::TemplateRef<AudioEffect> _audioEffectTemplate;
    std::vector<engine::Handle<AudioEffect>> _playingSounds;
    std::unique_ptr<engine::ObjectPool<engine::Handle<AudioEffect>>> _effectsPool;
    std::shared_ptr<SaveLoad::Data::SaveDataHolder> _saveDataHolder;
    // The settings record Init subscribed to, so that Dispose leaves the same one.
    std::shared_ptr<Settings::SettingsData> _followedSettings;
    int _playId = 0;
};

}  // namespace game::Audio
