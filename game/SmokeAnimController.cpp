#include "game/SmokeAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Audio/IAudioService.h"

namespace game {

void SmokeAnimController::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void SmokeAnimController::SetSmoke(bool state) {
    _smoking = state;
    unsigned call = ++_calls;
    if (state) {
        _audioService->TryPlayEffect(Audio::AudioEffectId::SmokeAnimation, false);
        // The animator restarts from its resting state when its object comes on, so the object goes
        // first and the parameter after.
        if (auto* puff = _animation.Get()) puff->SetActive(true);
        if (auto* animator = _animator.Get()) animator->SetBool("On", true);
        return;
    }
    if (auto* animator = _animator.Get()) animator->SetBool("On", false);
    engine::StartTask(*this, SwitchOffLater(call), "SmokeSwitchOff");
}

engine::Task<> SmokeAnimController::SwitchOffLater(unsigned call) {
    co_await engine::DelayScaled(SwitchOffDelaySeconds);
    // A later SetSmoke owns the puff now: switching it off would cut a new puff short.
    if (call != _calls) co_return;
    if (auto* puff = _animation.Get()) puff->SetActive(false);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SmokeAnimController, "SmokeAnimController")
