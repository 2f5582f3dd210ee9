#pragma once
// Progress heard and seen while the player works: a sound at most every interval, never the same one
// twice in a row when the list allows it, all cut when the drag ends; and a sprite spawned each time
// the progress has grown by the interval since the last spawn.
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/DraggableReactions/ProgressVisualizers.h"

namespace game::LevelActions::DraggableReactions {

class ProgressSoundsPlayer : public ProgressFollower {
public:
    static constexpr int SoundsCapacity = RecentSounds::SoundsCapacity;

    std::vector<engine::AssetRef<engine::AudioClip>> _sounds;
    float _soundInterval = 0.2f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_sounds", &ProgressSoundsPlayer::_sounds),
                          engine::Field("_soundInterval", &ProgressSoundsPlayer::_soundInterval)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

    // The clip for the next sound: none for an empty list, otherwise one that differs from the last
    // played whenever the list holds one.
    const engine::AssetRef<engine::AudioClip>* GetRandomSoundExceptLast() const;
    void StopSounds();
    size_t QueuedSounds() const { return _playingSounds.Count(); }

protected:
    void Render(float progress) override;

private:
    engine::Handle<Audio::IAudioService> _audioService;
    RecentSounds _playingSounds;
    engine::AssetRef<engine::AudioClip> _lastSound;
    float _lastRevealSoundTime = 0;
};

class ProgressSpritesSpawner : public ProgressFollower {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> _templates;
    engine::Handle<engine::Object> _spawnPoint;
    int _sortingOrder = 99;
    float _spawnProgressInterval = 0.24f;

    static constexpr auto Fields() {
        using P = ProgressSpritesSpawner;
        return std::tuple{engine::Field("_templates", &P::_templates),
                          engine::Field("_spawnPoint", &P::_spawnPoint),
                          engine::Field("_sortingOrder", &P::_sortingOrder),
                          engine::Field("_spawnProgressInterval", &P::_spawnProgressInterval)};
    }

    float LastSpawnProgress() const { return _lastSpawnProgress; }

protected:
    void Render(float progress) override;

private:
    // The copy is shown even when its template is kept hidden in the scene.
    void Spawn(const engine::SpriteRenderer& original);

    engine::Handle<engine::SpriteRenderer> _lastTemplate;
    float _lastSpawnProgress = 0;
};

}  // namespace game::LevelActions::DraggableReactions
