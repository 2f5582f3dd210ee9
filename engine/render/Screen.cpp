/*
 * Splits the screen area outside the picture into at most four bars.
 */
#include "engine/render/Screen.h"

namespace engine {

std::vector<ScreenRect> ScreenLayout::Surround() const {
    if (!HasSurround()) return {};
    const ScreenRect& p = picture;
    std::vector<ScreenRect> parts;
    // Side bars span only the picture's height, leaving the corners to the full-width bars, so no
    // pixel is covered twice.
    for (const ScreenRect& r : {ScreenRect{0, 0, size.x, p.y0}, ScreenRect{0, p.y1, size.x, size.y},
                                ScreenRect{0, p.y0, p.x0, p.y1}, ScreenRect{p.x1, p.y0, size.x, p.y1}})
        if (!r.Empty()) parts.push_back(r);
    return parts;
}

}  // namespace engine
