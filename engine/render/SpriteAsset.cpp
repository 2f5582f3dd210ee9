// Sprites in content files: a picture file is one sprite over the whole picture, pivot at its centre,
// 100 pixels to the world unit ("sprites/effects/coin.svg").
#include "engine/render/ImageFile.h"
#include "engine/scene/WholeFileAsset.h"

ENGINE_REGISTER_ASSET_LOADER(
    engine::Sprite,
    engine::WholeFileAsset<engine::Sprite>([](const std::string& path) { return engine::LoadSprite(path); },
                                           "a picture"),
    ".svg", ".png")
