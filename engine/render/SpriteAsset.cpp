// Sprites in content files: a picture file is one sprite over the whole picture, pivot at its centre,
// 100 pixels to the world unit ("sprites/effects/coin.svg").
#include "engine/render/ImageFile.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

std::shared_ptr<Sprite> LoadSpriteAsset(AssetLoadContext& ctx) {
    if (!ctx.SubName().empty())
        throw AssetError("a picture file holds one sprite: leave out '#" + ctx.SubName() + "'");
    try {
        return LoadSprite(ctx.FullPath().string());
    } catch (const Error& e) {
        throw AssetError(e.what());
    }
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER_ASSET_LOADER(engine::Sprite, engine::LoadSpriteAsset, ".svg", ".png")
