/*
 * Turns the container's plain interface reference into a handle by finding its engine::Trackable
 * base at run time, which IAudioService itself does not declare.
 */
#include "game/Audio/AudioServiceHandle.h"

namespace game::Audio {

engine::Handle<IAudioService> ResolveAudioService(engine::Container& container) {
    IAudioService& service = container.Resolve<IAudioService>();
    auto* tracked = dynamic_cast<engine::Trackable*>(&service);
    if (!tracked) throw engine::InvalidOperationException("The bound IAudioService is not a scene object.");
    return engine::HandleAs<IAudioService>(tracked);
}

}  // namespace game::Audio
