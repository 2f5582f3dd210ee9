/*
 * A small colour value, opaque white by default, that can be built from constants or bytes.
 */
#pragma once
#include <cstdint>

namespace engine {

// RGBA colour with channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Dividing by 255 maps 255 to exactly 1 and 128 to about 0.502.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares channels exactly, without tolerance.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
