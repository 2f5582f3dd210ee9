#pragma once
// Plays its object's animation once each time the object is switched on: swaps objects in and out
// before it, plays a sound with it, and when the animator's current state has run its length swaps
// the after-objects, stops the sound and (by default) switches itself off. Switching the object off
// during the play finishes it at once.
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Tasks.h"
#include "game/Audio/IAudioService.h"

namespace game::Animations {

class CustomAnimation : public engine::Component {
public:
    // Taken from the own object at every enable.
    engine::Handle<engine::Animator> animator;
    engine::AssetRef<engine::AudioClip> animationSound;
    bool offAnimationAfterComplete = true;
    std::vector<engine::Handle<engine::Object>> objectToSwapList;
    std::vector<engine::Handle<engine::Object>> newObjectSwapList;
    std::vector<engine::Handle<engine::Object>> afterObjectToSwapList;
    std::vector<engine::Handle<engine::Object>> afterNewObjectSwapList;

    static constexpr auto Fields() {
        using C = CustomAnimation;
        return std::tuple{engine::Field("animator", &C::animator),
                          engine::Field("animationSound", &C::animationSound),
                          engine::Field("offAnimationAfterComplete", &C::offAnimationAfterComplete),
                          engine::Field("objectToSwapList", &C::objectToSwapList),
                          engine::Field("newObjectSwapList", &C::newObjectSwapList),
                          engine::Field("afterObjectToSwapList", &C::afterObjectToSwapList),
                          engine::Field("afterNewObjectSwapList", &C::afterNewObjectSwapList)};
    }

    // Raised when a play starts.
    engine::Event<> Started;

    bool IsPlaying() const { return _playing; }
    int PlayId() const { return _playId; }

    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> WaitForTheAnimation(float seconds, engine::CancellationToken token);
    void Finish();

    engine::Handle<Audio::IAudioService> _audioService;
    bool _playing = false;
    int _playId = -1;
    // Cancelled when the object is switched off, which ends the wait of the play.
    engine::CancellationTokenSource _play;
};

}  // namespace game::Animations
