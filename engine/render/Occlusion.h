#pragma once
// Drawing less of what ends up hidden. A renderer that works pixel by pixel (the software OpenGL of a
// machine without a graphics card, a phone's GPU on battery) spends a frame on the pixels it shades,
// and an item under an opaque panel costs as much as one on top while nothing of it shows. These work
// out, for a sorted draw list, the parts of each item that can still be seen, from the items above it
// that surely paint their pixels over with opaque colour.
//
// Every answer errs on the side of drawing: a pixel is left out only where a later item of the same
// frame writes an opaque colour whatever was under it, so the picture is the same to the last bit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of fully opaque texels around the middle of a picture (rows from the bottom, as the
// texture keeps them). Found in one pass over the rows from the middle out, so not always the largest
// such rectangle; empty when the middle texel itself is not fully opaque.
PixelRect OpaqueCore(std::span<const Rgba8> pixels, int width, int height);

// Whether every texel of the rectangle (within the picture) is fully opaque.
bool AllOpaque(std::span<const Rgba8> pixels, int width, PixelRect rect);

// The whole pixels the item paints with an opaque colour whatever lies under them: only for an
// axis-aligned quad (two triangles on one diagonal) whose vertex colours are all opaque, and, when it
// is textured, only where every texel that linear filtering reads lies in `opaqueTexels`. Empty for
// any other item. Not narrowed by the item's clip or the screen.
ScreenRect OpaquePixels(const DrawItem& item, glm::ivec2 textureSize, PixelRect opaqueTexels);

// A rectangle holding every pixel the item's triangles can touch, within its clip and the screen.
ScreenRect ItemTouchedPixels(const DrawItem& item, glm::ivec2 screen);

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

class VisibleParts {
public:
    struct Item {
        ScreenRect bounds;  // every pixel it may touch; empty: not drawn at all
        ScreenRect opaque;  // pixels it surely paints opaque, within bounds; may be empty
    };

    // Items in drawing order. Keeps its storage from call to call.
    void Compute(std::span<const Item> items);
    // The rectangles to draw item i in: none when it is hidden; otherwise pieces of its bounds that
    // together hold every pixel of it that can show.
    std::span<const ScreenRect> Parts(size_t item) const;
    // The same for a layer under all the items that fills `area` (the clear colour).
    std::span<const ScreenRect> Uncovered(ScreenRect area);

private:
    // Takes `cover` out of the pieces in _work.
    void Subtract(const ScreenRect& cover);
    void Restart(const ScreenRect& area);

    std::vector<ScreenRect> _covers;  // opaque rectangles of the items above the one being worked out
    std::vector<ScreenRect> _parts;   // every item's pieces, one run each
    std::vector<std::pair<uint32_t, uint32_t>> _runs;  // per item: first piece, count
    std::vector<ScreenRect> _work, _next;
};

}  // namespace engine
