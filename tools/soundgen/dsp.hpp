// Small building blocks for synthesising the game's sounds offline.
// Everything is deterministic: the only randomness is Rng with a fixed seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double TwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// xorshift64*: the standard library's distributions differ between implementations, this does not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
    std::uint64_t Next() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return _state * 0x2545F4914F6CDD1DULL;
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double Noise() { return Range(-1.0, 1.0); }

private:
    std::uint64_t _state;
};

inline double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
inline double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Attack ramp (raised cosine, so the start has no corner) followed by an exponential decay.
inline double Pluck(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Smooth 0..1..0 hump over [0, length]: used for swells.
inline double Swell(double t, double length, double peakAt) {
    if (t <= 0.0 || t >= length) return 0.0;
    const double x = t < peakAt ? t / peakAt : 1.0 - (t - peakAt) / (length - peakAt);
    return std::sin(0.5 * std::numbers::pi * x) * std::sin(0.5 * std::numbers::pi * x);
}

// Adds src into dst at a start sample; with wrap, samples past the end continue at the start (for loops).
inline void MixInto(Buffer& dst, const Buffer& src, std::size_t start, double gain, bool wrap = false) {
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t j = start + i;
        if (j >= dst.size()) {
            if (!wrap) break;
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

// Short raised-cosine fades at both ends so no sound starts or stops on a step.
inline void FadeEdges(Buffer& b, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(b.size(), Samples(fadeIn));
    const std::size_t out = std::min(b.size(), Samples(fadeOut));
    for (std::size_t i = 0; i < in; ++i)
        b[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out));
}

inline void Normalize(Buffer& b, double peakDb) {
    double peak = 0.0;
    for (double s : b)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0.0) return;
    const double gain = DbToGain(peakDb) / peak;
    for (double& s : b)
        s *= gain;
}

// Chamberlin state-variable filter: cheap, and its cutoff may change every sample.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    Out Process(double in, double cutoffHz, double q) {
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(cutoffHz, SampleRate / 6.0) / SampleRate);
        const double damp = 1.0 / q;
        _low += f * _band;
        const double high = in - _low - damp * _band;
        _band += f * high;
        return {_low, _band, high};
    }

private:
    double _low = 0.0, _band = 0.0;
};

// White noise through a state-variable filter whose cutoff may follow the time, shaped by an envelope;
// `output` picks the filter's band (&Svf::Out::band, ::low or ::high). One noise draw per sample.
template <class Cutoff, class Envelope>
Buffer FilteredNoise(Rng& rng, double length, Cutoff cutoffAt, double q, double Svf::Out::*output,
                     Envelope envelopeAt) {
    Buffer b(Samples(length));
    Svf filter;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] = filter.Process(rng.Noise(), cutoffAt(t), q).*output * envelopeAt(t);
    }
    return b;
}

class OnePole {
public:
    explicit OnePole(double cutoffHz) : _a(std::exp(-TwoPi * cutoffHz / SampleRate)) {}
    double Low(double in) { return _z = in * (1.0 - _a) + _z * _a; }
    double High(double in) { return in - Low(in); }

private:
    double _a;
    double _z = 0.0;
};

// A small Schroeder reverb (parallel combs into series allpasses) for a sense of room.
inline Buffer Reverb(const Buffer& dry, double wet, double roomSeconds) {
    static constexpr int CombDelays[] = {1557, 1617, 1491, 1422};
    static constexpr int AllpassDelays[] = {225, 556};
    const double feedback = std::clamp(0.62 + roomSeconds * 0.12, 0.0, 0.9);
    Buffer combSum(dry.size(), 0.0);
    for (int delay : CombDelays) {
        Buffer line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        double damp = 0.0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const double out = line[pos];
            damp = out * 0.6 + damp * 0.4;
            line[pos] = dry[i] + damp * feedback;
            pos = (pos + 1) % line.size();
            combSum[i] += out * 0.25;
        }
    }
    for (int delay : AllpassDelays) {
        Buffer line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        for (double& s : combSum) {
            const double buffered = line[pos];
            line[pos] = s + buffered * 0.5;
            s = buffered - s * 0.5;
            pos = (pos + 1) % line.size();
        }
    }
    Buffer out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i)
        out[i] = dry[i] + combSum[i] * wet;
    return out;
}

}  // namespace soundgen
