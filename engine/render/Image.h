#pragma once
// A picture of the screen: 8-bit RGBA with row 0 at the top, as PNG files and SDL surfaces store it
// (textures keep row 0 at the bottom instead). Frames, screenshots and golden images use it.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;  // index = y * width + x, y from the top

    Image() = default;
    Image(int w, int h, Rgba8 fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Screen pixels [x0, x1) x [y0, y1), y from the top.
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The pixels an item may touch: the screen, narrowed by its clip rectangle. Both backends use this so
// they clip alike (a pixel belongs to the clip when its centre lies inside the rectangle).
ScreenRect ItemPixelBounds(const DrawItem& item, glm::ivec2 screen);

// How far two pictures of the same size differ: the share of pixels where some channel differs by
// more than the tolerance. Pictures of different sizes differ completely (1.0).
double DifferingPixelShare(const Image& a, const Image& b, int channelTolerance);

Rgba8 ToRgba8(Color c);

}  // namespace engine
