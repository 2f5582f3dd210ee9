// Sound in content files: clips are assets ("sounds/coins.wav"), sound sources are components.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/AssetPointer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WholeFileAsset.h"

ENGINE_REGISTER_ASSET_LOADER(engine::AudioClip,
                             engine::WholeFileAsset<engine::AudioClip>(&engine::AudioClip::Load, "a sound"),
                             ".wav", ".ogg")
ENGINE_REGISTER_COMPONENT(engine::AudioSource, "AudioSource")
