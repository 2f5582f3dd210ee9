// Sound in content files: clips are assets ("sounds/coins.wav"), sound sources are components.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/AssetPointer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadClipAsset(AssetLoadContext& ctx) {
    if (!ctx.SubName().empty())
        throw AssetError("a sound file holds one clip: leave out '#" + ctx.SubName() + "'");
    try {
        return AudioClip::Load(ctx.FullPath().string());
    } catch (const Error& e) {
        throw AssetError(e.what());
    }
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER_ASSET_LOADER(engine::AudioClip, engine::LoadClipAsset, ".wav", ".ogg")
ENGINE_REGISTER_COMPONENT(engine::AudioSource, "AudioSource")
