#include "game/Animations/CustomAnimationSounds.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Animations {

void CustomAnimationSounds::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void CustomAnimationSounds::OnEnable() {
    for (const SoundWithTiming& sound : _sounds)
        engine::StartTask(engine::TaskOwner::Project(GetWorld()),
                          PlayLater(_audioService, sound.Clip.Shared(), sound.Time), "CustomAnimationSounds");
}

engine::Task<> CustomAnimationSounds::PlayLater(engine::Handle<Audio::IAudioService> audio, Audio::Clip clip,
                                                float seconds) {
    co_await engine::DelayScaled(seconds);
    // The sound service lives as long as the game; only a game being torn down has none.
    if (auto* service = audio.Get()) service->TryPlayEffect(clip);
}

}  // namespace game::Animations

ENGINE_REGISTER_COMPONENT(game::Animations::CustomAnimationSounds, "CustomAnimationSounds")
