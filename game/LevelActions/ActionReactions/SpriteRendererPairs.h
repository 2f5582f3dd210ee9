#pragma once
// Small records the reactions and the delivery step are set up with.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"

namespace game::LevelActions::ActionReactions {

// A renderer and the sprite it should show.
struct SpriteRendererWithSprite {
    engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    engine::AssetRef<engine::Sprite> Sprite;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("SpriteRenderer", &SpriteRendererWithSprite::SpriteRenderer),
                          engine::Field("Sprite", &SpriteRendererWithSprite::Sprite)};
    }
};

// A piece's renderer and the objects that stand for it once it has arrived.
struct SpriteRendererToObjectsPair {
    engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    std::vector<engine::Handle<engine::Object>> SceneObjects;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("SpriteRenderer", &SpriteRendererToObjectsPair::SpriteRenderer),
                          engine::Field("SceneObjects", &SpriteRendererToObjectsPair::SceneObjects)};
    }
};

}  // namespace game::LevelActions::ActionReactions
