#pragma once
// Seedable random source. Integer draws exclude the upper bound (and return the lower bound when the
// bounds are equal); float draws include both bounds.
#include <glm/vec2.hpp>

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : _engine(seed) {}

    void Seed(uint64_t seed) { _engine.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    double Range(double minInclusive, double maxInclusive);
    float Value();  // 0..1, both included
    glm::vec2 InsideUnitCircle();

    // The game-wide source (seeded from --seed).
    static Random& Global();

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
