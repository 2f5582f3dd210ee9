#pragma once
// Integer helpers: remapping and layer bits.
#include <cstdint>

namespace game::Extensions {

// A set of layers, one bit per layer 0..31.
struct LayerMask {
    int32_t value = 0;
    bool operator==(const LayerMask&) const = default;
};

class IntExtensions {
public:
    IntExtensions() = delete;

    // The float Remap on the value converted to float.
    static float Remap(int value, float from1, float to1, float from2, float to2);
    // 1 shifted left by (value mod 32); a negative value counts from the top bit down (-1 gives bit 31).
    static int32_t ToLayerMaskValue(int value);
    // The mask of that one layer: only bit (value mod 32) set.
    static LayerMask ToLayerMask(int value);
};

// A layer mask given by its 32-bit value.
class LayerMaskExtensions {
public:
    LayerMaskExtensions() = delete;

    // Bit (layer mod 32) of the mask is set.
    static bool Contains(int32_t mask, int layer);
    // The index of the highest set bit (the layer of a one-bit mask); the smallest 32-bit integer for an
    // empty mask.
    static int ToLayer(int32_t mask);
};

}  // namespace game::Extensions
