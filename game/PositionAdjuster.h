#pragma once
// Moves an object for screens narrower than 16:9. The screen-fitting rules come with the
// screen-fitting work; until then Execute leaves the object where the level put it.
#include "engine/objects/Component.h"

namespace game {

class PositionAdjuster : public engine::Component {
public:
    void Execute() {}
};

}  // namespace game
