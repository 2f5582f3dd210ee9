#include "game/Animations/CustomAnimation.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Animations {
namespace {

void SetAllActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void CustomAnimation::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void CustomAnimation::OnEnable() {
    auto* own = Owner().GetComponent<engine::Animator>();
    animator = own ? engine::HandleOf(*own) : engine::Handle<engine::Animator>();
    _playing = true;
    Started.Invoke();
    SetAllActive(newObjectSwapList, true);
    SetAllActive(objectToSwapList, false);
    // A swap may have switched this very object off, which has already finished the play.
    if (!_playing) return;
    if (animationSound) _audioService->TryPlayEffect(animationSound.Shared(), _playId, false);
    const float length = animator ? animator->CurrentStateLength() : 0.0f;
    _play = engine::CancellationTokenSource::TiedTo(static_cast<const engine::Component&>(*this));
    engine::StartTask(*this, WaitForTheAnimation(length, _play.Token()), "CustomAnimation");
}

void CustomAnimation::OnDisable() {
    if (!_playing) return;
    _play.Cancel();
    Finish();
}

engine::Task<> CustomAnimation::WaitForTheAnimation(float seconds, engine::CancellationToken token) {
    auto wait = engine::DelayScaled(seconds, token);
    co_await wait;
    Finish();
}

void CustomAnimation::Finish() {
    // Cleared first: switching the own object off below comes back through OnDisable, which must not
    // run the finish a second time.
    _playing = false;
    SetAllActive(afterNewObjectSwapList, true);
    SetAllActive(afterObjectToSwapList, false);
    if (auto* audio = _audioService.Get()) audio->TryStopEffect(_playId);
    if (offAnimationAfterComplete) Owner().SetActive(false);
}

}  // namespace game::Animations

ENGINE_REGISTER_COMPONENT(game::Animations::CustomAnimation, "CustomAnimation")
