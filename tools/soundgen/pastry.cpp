// The pastry tools' sounds: a knife's swish, flour shaken through a sieve, a rolling pin on dough and a
// pastry brush dabbing glaze.
#include <cmath>
#include <numbers>

#include "sounds.hpp"

namespace soundgen {

Buffer Swish() {
    Rng rng(41);
    const double length = 0.32;
    Buffer b = FilteredNoise(
        rng, length,
        [&](double t) { return 900.0 + 5200.0 * (t / length); },  // rising: the blade speeds through
        2.5, &Svf::Out::band, [&](double t) { return Swell(t, length, 0.7 * length); });
    Normalize(b, -7.0);
    return b;
}

Buffer Sift() {
    Rng rng(43);
    const double length = 0.55;
    Buffer b(Samples(length));
    Svf filter;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Three quick shakes, each a patter of grains through the mesh.
        const double shake = std::pow(std::sin(std::numbers::pi * std::fmod(t * 5.5, 1.0)), 3.0);
        const double grain = rng.Uniform() < 0.08 ? rng.Noise() : 0.0;
        b[i] = filter.Process(grain, 6500.0, 1.5).band * shake * Swell(t, length, 0.3 * length);
    }
    Normalize(b, -10.0);
    return b;
}

Buffer Roll() {
    Rng rng(47);
    const double length = 0.7;
    Buffer b(Samples(length));
    Svf filter;
    OnePole soften(900.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double rumble = soften.Low(rng.Noise());
        const double wobble = 0.75 + 0.25 * std::sin(TwoPi * 11.0 * t);
        b[i] = filter.Process(rumble, 320.0, 0.9).low * wobble * Swell(t, length, 0.35 * length);
    }
    Normalize(b, -8.0);
    return b;
}

Buffer Brush() {
    Rng rng(53);
    Buffer b = FilteredNoise(
        rng, 0.16, [](double) { return 2600.0; }, 1.1, &Svf::Out::band,
        [](double t) { return Pluck(t, 0.02, 0.05); });
    Normalize(b, -12.0);
    return b;
}

}  // namespace soundgen

namespace soundgen {

// An oven timer at work: a soft tick every quarter second over the fan's low hum; one second, looped.
Buffer OvenTick() {
    Rng rng(59);
    const double length = 1.0;
    Buffer b(Samples(length));
    OnePole hum(180.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double tick = Pluck(std::fmod(t, 0.25), 0.001, 0.012) * std::sin(TwoPi * 2400.0 * t);
        b[i] = 0.6 * tick + 0.25 * hum.Low(rng.Noise());
    }
    Normalize(b, -14.0);
    return b;
}

}  // namespace soundgen
