#pragma once
// Where the game's picture sits on the screen. Content is laid out for a range of shapes; on a screen
// outside it (a phone held upright, a very wide monitor) the picture keeps the nearest shape of the
// range, centred, with bars on the two sides it does not reach, so nothing the player needs falls
// off the edge.
#include <glm/vec2.hpp>

#include "engine/render/Image.h"

namespace engine {

// Width divided by height; 0 leaves that side open.
struct AspectRange {
    float narrowest = 0.0f;
    float widest = 0.0f;
};

// The picture's rectangle in screen pixels: the whole screen when its shape lies in the range (or the
// bars would be thinner than a pixel), otherwise the largest centred rectangle of the nearest limit.
ScreenRect FitPicture(glm::ivec2 screen, AspectRange range);

}  // namespace engine
