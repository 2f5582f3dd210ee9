#pragma once
// Plays its clip while its object is enabled (a loop for as long as it stays so) and stops it when
// the object is disabled.
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "game/Audio/IAudioService.h"

namespace game::Audio {

class PlaySoundWhenEnabled : public engine::Component {
public:
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_clip", &PlaySoundWhenEnabled::_clip),
                          engine::Field("_loop", &PlaySoundWhenEnabled::_loop)};
    }

private:
    engine::AssetRef<engine::AudioClip> _clip;
    bool _loop = false;
    engine::Handle<IAudioService> _audioService;
    int _playId = -1;
};

}  // namespace game::Audio
