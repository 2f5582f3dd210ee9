#pragma once
// A loader for assets that are a whole file each (a sound, a picture): the file's own reader is given
// the full path, a '#' part is refused, and the reader's error becomes the asset's problem.
//
//   ENGINE_REGISTER_ASSET_LOADER(engine::AudioClip, WholeFileAsset<AudioClip>(&AudioClip::Load, "a sound"),
//                                ".wav", ".ogg")
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Assets.h"

namespace engine {

template <class T, class Reader>
AssetLoader<T> WholeFileAsset(Reader read, std::string kind) {
    return [read, kind](AssetLoadContext& ctx) -> std::shared_ptr<T> {
        if (!ctx.SubName().empty())
            throw AssetError(kind + " file holds one asset: leave out '#" + ctx.SubName() + "'");
        try {
            return read(ctx.FullPath().string());
        } catch (const Error& e) {
            throw AssetError(e.what());
        }
    };
}

}  // namespace engine
