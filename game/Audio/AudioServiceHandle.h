#pragma once
// Components keep the sound service by weak handle: it is itself a component, and a scene torn down
// after it must not call into it.
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/Audio/IAudioService.h"

namespace game::Audio {

// The bound service as a handle; InvalidOperationException when the binding is not a scene object.
engine::Handle<IAudioService> ResolveAudioService(engine::Container& container);

}  // namespace game::Audio
