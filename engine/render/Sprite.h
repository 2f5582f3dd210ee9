#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale from pixels to world units.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Bounds2D {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = {})
        : _texture(std::move(texture)),
          _rect(rect),
          _pivot(pivot),
          _ppu(pixelsPerUnit),
          _name(std::move(name)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    PixelRect Rect() const { return _rect; }    // in texture pixels, y from the bottom
    glm::vec2 Pivot() const { return _pivot; }  // 0..1 of the rectangle
    float PixelsPerUnit() const { return _ppu; }
    const std::string& Name() const { return _name; }
    // Size in world units, and the bounds around the pivot in the sprite's local space.
    glm::vec2 WorldSize() const { return {_rect.width / _ppu, _rect.height / _ppu}; }
    Bounds2D LocalBounds() const {
        glm::vec2 size = WorldSize();
        glm::vec2 min = -_pivot * size;
        return {min, min + size};
    }

private:
    std::shared_ptr<Texture> _texture;
    PixelRect _rect;
    glm::vec2 _pivot;
    float _ppu;
    std::string _name;
};

}  // namespace engine
