#pragma once
// Binds the world's IAudioBackend and advances it once a frame (PlatformEvents phase, unscaled time).
#include <memory>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"

namespace engine {

class World;

std::shared_ptr<HeadlessAudioBackend> InstallHeadlessAudio(World& world);
std::shared_ptr<MixerAudioBackend> InstallMixerAudio(World& world);

}  // namespace engine
