// Sounds of kitchen machines and liquids.
#include "sounds.hpp"

namespace soundgen {

// A blender motor at work: a buzzing hum whose partials are whole multiples of 1 Hz, so one second
// loops without a seam, and a whirr of filtered noise whose end is folded onto its start.
Buffer BlenderLoop() {
    Rng rng(61);
    const double length = 1.0;
    const double fold = 0.15;
    Buffer b(Samples(length + fold), 0.0);
    Svf whirr;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double hum = 0.0;
        for (int k = 1; k <= 6; ++k)
            hum += std::sin(TwoPi * 118.0 * k * t) / k;
        const double wobble = 1.0 + 0.15 * std::sin(TwoPi * 6.0 * t);
        b[i] = 0.5 * hum * wobble + 1.2 * whirr.Process(rng.Noise(), 1400.0, 1.6).band;
    }
    Buffer loop(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(Samples(length)));
    const std::size_t n = Samples(fold);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        loop[i] = loop[i] * x + b[Samples(length) + i] * (1.0 - x);
    }
    Normalize(loop, -7.0);
    return loop;
}

// The kitchen timer's bell: one bright ring.
Buffer Ding() {
    Buffer b(Samples(1.0), 0.0);
    MixInto(b, Bell(MidiToHz(93), 0.95, 0.3), 0, 1.0);  // A6
    b = Reverb(b, 0.2, 0.5);
    FadeEdges(b, 0.0, 0.1);
    Normalize(b, -5.0);
    return b;
}

// A thick drink poured into a glass: low gurgling bubbles over a soft rush of liquid.
Buffer Pour() {
    Rng rng(73);
    const double length = 1.8;
    Buffer b(Samples(length), 0.0);
    Svf rush;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] = 0.35 * rush.Process(rng.Noise(), 700.0, 0.8).band * Swell(t, length, 0.2 * length);
    }
    for (double t = 0.05; t < length - 0.2; t += rng.Range(0.05, 0.11)) {
        const double hz = rng.Range(180.0, 420.0);
        Buffer bubble(Samples(0.08));
        double phase = 0.0;
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double u = static_cast<double>(i) / SampleRate;
            phase += TwoPi * hz * (1.0 + 2.5 * u) / SampleRate;
            bubble[i] = Pluck(u, 0.004, 0.02) * std::sin(phase);
        }
        MixInto(b, bubble, Samples(t), rng.Range(0.3, 0.7) * Swell(t, length, 0.3 * length));
    }
    b = Reverb(b, 0.15, 0.3);
    FadeEdges(b, 0.01, 0.2);
    Normalize(b, -6.0);
    return b;
}

}  // namespace soundgen
