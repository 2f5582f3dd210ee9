#pragma once
// Something that shows a sprite in a colour: the sprite renderer and the interface image. The animator
// drives its object's target through this, whichever of the two it is.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
    virtual const std::shared_ptr<Sprite>& GetSprite() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual Color GetColor() const = 0;
};

}  // namespace engine
