// The sounds of a pot on the stove: broth simmering, steam escaping and something dropped into water.
#include <cmath>

#include "sounds.hpp"

namespace soundgen {

namespace {

// One bubble bursting at the surface: a short pitch glide up, as a gulp of air leaves the liquid.
Buffer Bubble(double hz, double seconds, double glide) {
    Buffer b(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double u = static_cast<double>(i) / SampleRate;
        phase += TwoPi * hz * (1.0 + glide * u / seconds) / SampleRate;
        b[i] = Pluck(u, 0.003, seconds * 0.3) * std::sin(phase);
    }
    return b;
}

}  // namespace

// Broth simmering: a low rumble of the heat with soft bubbles popping; the bubbles wrap around the
// end, so one second loops without a seam.
Buffer SimmerLoop() {
    Rng rng(67);
    const double length = 1.0;
    Buffer b(Samples(length), 0.0);
    OnePole rumble(220.0);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = 0.25 * rumble.Low(rng.Noise());
    // The rumble's filter starts from rest: fold its settling into the loop's end.
    const std::size_t settle = Samples(0.05);
    for (std::size_t i = 0; i < settle; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(settle);
        b[i] *= x;
        b[b.size() - settle + i] *= 1.0 - 0.5 * x;
    }
    for (double t = 0.0; t < length; t += rng.Range(0.06, 0.13)) {
        const Buffer bubble = Bubble(rng.Range(260.0, 620.0), rng.Range(0.04, 0.08), rng.Range(0.8, 2.0));
        MixInto(b, bubble, Samples(t), rng.Range(0.25, 0.6), true);
    }
    Normalize(b, -9.0);
    return b;
}

// Steam hissing out of a pot: bright noise that swells and fades.
Buffer Steam() {
    Rng rng(71);
    const double length = 0.9;
    Buffer b = FilteredNoise(
        rng, length, [&](double t) { return 5200.0 - 1800.0 * t / length; }, 0.9, &Svf::Out::high,
        [&](double t) { return Swell(t, length, 0.25 * length); });
    FadeEdges(b, 0.01, 0.1);
    Normalize(b, -11.0);
    return b;
}

// A piece dropped into hot water: the plop's falling tone and a spray of small drops.
Buffer Splash() {
    Rng rng(79);
    const double length = 0.45;
    Buffer b(Samples(length), 0.0);
    Buffer plop(Samples(0.12));
    double phase = 0.0;
    for (std::size_t i = 0; i < plop.size(); ++i) {
        const double u = static_cast<double>(i) / SampleRate;
        phase += TwoPi * (520.0 - 2600.0 * u) / SampleRate;
        plop[i] = Pluck(u, 0.002, 0.04) * std::sin(phase);
    }
    MixInto(b, plop, 0, 1.0);
    Svf spray;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] += 0.35 * spray.Process(rng.Noise(), 3800.0, 1.2).band * Pluck(t - 0.02, 0.01, 0.09);
    }
    for (int k = 0; k < 5; ++k)
        MixInto(b, Bubble(rng.Range(700.0, 1300.0), 0.035, 1.5), Samples(rng.Range(0.06, 0.3)),
                rng.Range(0.15, 0.35));
    b = Reverb(b, 0.12, 0.25);
    FadeEdges(b, 0.002, 0.08);
    Normalize(b, -6.0);
    return b;
}

}  // namespace soundgen
