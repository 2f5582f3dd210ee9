#include "game/Audio/PlaySoundWhenEnabled.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Audio {

void PlaySoundWhenEnabled::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<IAudioService>();
}

void PlaySoundWhenEnabled::OnEnable() {
    _audioService->TryPlayEffect(_clip.Shared(), _playId, _loop);
}

void PlaySoundWhenEnabled::OnDisable() {
    // The service may already be gone when the whole game is torn down.
    if (IAudioService* service = _audioService.Get()) service->TryStopEffect(_playId);
}

}  // namespace game::Audio

ENGINE_REGISTER_COMPONENT(game::Audio::PlaySoundWhenEnabled, "PlaySoundWhenEnabled")
