#pragma once
// A painting surface that drawing steps drive; it builds its hidden surface in Init.
#include "engine/objects/Component.h"

namespace game::Painting {

class Painter : public engine::Component {
public:
    virtual void Init() {}
};

}  // namespace game::Painting
