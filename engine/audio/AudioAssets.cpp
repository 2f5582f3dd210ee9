// Sound clips as content assets: "sounds/pop.wav" (or .ogg) is the clip of that file. Its length is
// read from the file's headers at once; the samples are loaded by the audio backend when it first
// plays.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/LoaderHelpers.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadClipAsset(AssetLoadContext& ctx) {
    RequireWholeFile(ctx, "sound");
    const std::string text = ctx.ReadText();
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    const bool ogg = ctx.File().ends_with(".ogg");
    double length = 0;
    try {
        length = ogg ? OggVorbisLength(bytes) : WavLength(bytes);
    } catch (const FormatException& e) {
        throw AssetError(e.what());
    }
    return std::make_shared<AudioClip>(AssetFileStem(ctx.File(), ogg ? ".ogg" : ".wav"), length,
                                       ctx.FullPath().string());
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER_ASSET_LOADER(engine::AudioClip, engine::LoadClipAsset, ".wav", ".ogg")
