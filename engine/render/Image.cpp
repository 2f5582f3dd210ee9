/*
 * Works out which screen pixels a clipped item may touch, measures how far two pictures differ,
 * and turns float colours into bytes.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

ScreenRect ItemPixelBounds(const DrawItem& item, glm::ivec2 screen) {
    ScreenRect r{0, 0, screen.x, screen.y};
    if (item.HasClip()) {
        // Pixel centres at i + 0.5 inside [min, max).
        r.x0 = std::max(r.x0, static_cast<int>(std::ceil(item.clipMin.x - 0.5f)));
        r.y0 = std::max(r.y0, static_cast<int>(std::ceil(item.clipMin.y - 0.5f)));
        // A clip from x 10.5 to 20.5 gives x0 = 10 and x1 = 20: pixel 10 has its centre on the
        // included edge, pixel 20 on the excluded one.
        r.x1 = std::min(r.x1, static_cast<int>(std::ceil(item.clipMax.x - 0.5f)));
        r.y1 = std::min(r.y1, static_cast<int>(std::ceil(item.clipMax.y - 0.5f)));
    }
    return r;
}

double DifferingPixelShare(const Image& a, const Image& b, int channelTolerance) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 1.0;
    // Two empty pictures count as equal; the share below would divide by zero.
    if (a.pixels.empty()) return 0.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba8 p = a.pixels[i], q = b.pixels[i];
        if (std::abs(p.r - q.r) > channelTolerance || std::abs(p.g - q.g) > channelTolerance ||
            std::abs(p.b - q.b) > channelTolerance || std::abs(p.a - q.a) > channelTolerance)
            ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

Rgba8 ToRgba8(Color c) {
    // Clamped before scaling, so a value above 1 cannot wrap around in the byte; 0.5 becomes 128.
    auto channel = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
