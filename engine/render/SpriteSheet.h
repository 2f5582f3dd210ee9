#pragma once
// Sprites as content assets. A sprite's id is its picture's path: "sprites/kitchen/plate.svg" is the
// whole picture with its pivot in the centre at 100 pixels per unit. A sidecar file next to the
// picture, named after it with ".sprite.json" added ("sprites/kitchen/plate.svg.sprite.json"), changes
// those and cuts named sprites out of the picture, which are then "sprites/ui/icons.svg#close":
//
//   {"pivot": [0.5, 0], "pixelsPerUnit": 100,
//    "sprites": {"close": {"x": 0, "y": 0, "width": 96, "height": 96},
//                "menu": {"x": 96, "y": 0, "width": 96, "height": 96, "pivot": [0, 1]}}}
//
// Rectangles are in the picture's pixels from its top-left corner, y going down, as in a drawing
// program. A named sprite without its own pivot or pixelsPerUnit takes the sheet's. Every sprite of a
// picture shares one texture. Loaders: engine::Texture (the picture, loaded through the sprites),
// engine::Sprite (".png", ".svg") and engine::SpriteSheet (".sprite.json").
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"

namespace engine {

struct SpriteRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::optional<glm::vec2> pivot;
    std::optional<float> pixelsPerUnit;

    static constexpr auto Fields() {
        return std::tuple{
            Field("x", &SpriteRegion::x),         Field("y", &SpriteRegion::y),
            Field("width", &SpriteRegion::width), Field("height", &SpriteRegion::height),
            Field("pivot", &SpriteRegion::pivot), Field("pixelsPerUnit", &SpriteRegion::pixelsPerUnit)};
    }
};

struct SpriteSheet {
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::map<std::string, SpriteRegion> sprites;

    static constexpr auto Fields() {
        return std::tuple{Field("pivot", &SpriteSheet::pivot),
                          Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit),
                          Field("sprites", &SpriteSheet::sprites)};
    }

    static constexpr std::string_view kSidecarSuffix = ".sprite.json";
};

}  // namespace engine
