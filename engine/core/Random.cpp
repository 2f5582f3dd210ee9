#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        // Reversed bounds draw from (max, min], equal bounds give the lower bound.
        if (maxExclusive == minInclusive) return minInclusive;
        std::uniform_int_distribution<int> d(maxExclusive + 1, minInclusive);
        return d(_engine);
    }
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_engine);
}

double Random::Range(double minInclusive, double maxInclusive) {
    if (minInclusive == maxInclusive) return minInclusive;
    // Draw on a closed interval: 53-bit integer grid mapped onto [min, max].
    constexpr uint64_t kSteps = (uint64_t{1} << 53);
    std::uniform_int_distribution<uint64_t> d(0, kSteps);
    double t = static_cast<double>(d(_engine)) / static_cast<double>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float v = static_cast<float>(Range(static_cast<double>(minInclusive), static_cast<double>(maxInclusive)));
    // Rounding to float must not leave the interval.
    float lo = std::fmin(minInclusive, maxInclusive), hi = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(v, lo), hi);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

glm::vec2 Random::InsideUnitCircle() {
    double angle = Range(0.0, 2.0 * std::numbers::pi);
    double radius = std::sqrt(Range(0.0, 1.0));
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
