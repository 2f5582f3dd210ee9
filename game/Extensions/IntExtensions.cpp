#include "game/Extensions/IntExtensions.h"

#include <bit>
#include <limits>

#include "game/Extensions/FloatExtensions.h"

namespace game::Extensions {
namespace {

// value mod 32 as a shift count: the low five bits, which is also where a negative remainder lands.
uint32_t LayerBit(int value) {
    return uint32_t{1} << (static_cast<uint32_t>(value) & 31u);
}

}  // namespace

float IntExtensions::Remap(int value, float from1, float to1, float from2, float to2) {
    return FloatExtensions::Remap(static_cast<float>(value), from1, to1, from2, to2);
}

int32_t IntExtensions::ToLayerMaskValue(int value) {
    return static_cast<int32_t>(LayerBit(value));
}

LayerMask IntExtensions::ToLayerMask(int value) {
    return {ToLayerMaskValue(value)};
}

bool LayerMaskExtensions::Contains(int32_t mask, int layer) {
    return (static_cast<uint32_t>(mask) & LayerBit(layer)) != 0;
}

int LayerMaskExtensions::ToLayer(int32_t mask) {
    const auto bits = static_cast<uint32_t>(mask);
    if (bits == 0) return std::numeric_limits<int32_t>::min();
    return 31 - std::countl_zero(bits);
}

}  // namespace game::Extensions
