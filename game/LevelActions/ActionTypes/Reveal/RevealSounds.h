#pragma once
// The sounds of a reveal tool: pick-up and drop, and a reveal sound at most every interval while it
// works. The reveal sounds still playing are stopped when the tool is put down; only the last nine are
// remembered, so the oldest of a long stroke may play to its end.
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "game/Audio/IAudioService.h"
#include "game/LevelActions/ActionMechanics.h"

namespace game::LevelActions::ActionTypes::Reveal {

class RevealSounds : public engine::Component {
public:
    static constexpr int SoundsCapacity = RecentSounds::SoundsCapacity;

    // Editor fields.
    engine::AssetRef<engine::AudioClip> _pickUpSound;
    engine::AssetRef<engine::AudioClip> _dropSound;
    engine::AssetRef<engine::AudioClip> _revealSound;
    float _revealSoundInterval = 0.2f;

    static constexpr auto Fields() {
        using R = RevealSounds;
        return std::tuple{engine::Field("_pickUpSound", &R::_pickUpSound),
                          engine::Field("_dropSound", &R::_dropSound),
                          engine::Field("_revealSound", &R::_revealSound),
                          engine::Field("_revealSoundInterval", &R::_revealSoundInterval)};
    }

    void Construct(engine::Container& container) override;

    void PlayPickUpSound();
    void PlayDropSound();
    void TryPlayRevealSound();
    void StopSounds();

    size_t QueuedSounds() const { return _playingSounds.Count(); }

private:
    engine::Handle<Audio::IAudioService> _audioService;
    RecentSounds _playingSounds;
    float _lastRevealSoundTime = 0;
};

}  // namespace game::LevelActions::ActionTypes::Reveal
