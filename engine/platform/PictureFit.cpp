#include "engine/platform/PictureFit.h"

#include <cmath>

namespace engine {

ScreenRect FitPicture(glm::ivec2 screen, AspectRange range) {
    ScreenRect whole{0, 0, screen.x, screen.y};
    if (screen.x <= 0 || screen.y <= 0) return whole;
    // Pixel counts are compared, not ratios, so a screen exactly at a limit never gets a bar.
    if (range.widest > 0.0f) {
        const int width = static_cast<int>(std::lround(static_cast<double>(screen.y) * range.widest));
        if (width < screen.x) {
            const int x0 = (screen.x - width) / 2;
            return {x0, 0, x0 + width, screen.y};
        }
    }
    if (range.narrowest > 0.0f) {
        const int height = static_cast<int>(std::lround(static_cast<double>(screen.x) / range.narrowest));
        if (height < screen.y) {
            const int y0 = (screen.y - height) / 2;
            return {0, y0, screen.x, y0 + height};
        }
    }
    return whole;
}

}  // namespace engine
