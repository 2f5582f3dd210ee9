// The background music: eight bars of C major at 120 BPM (16 s) that loop without a seam.
// Every note is mixed with wrap-around, so tails ringing past the end sound at the start,
// and the reverb runs over three passes of the loop so its tail is already in steady state.
#include "sounds.hpp"

#include <array>

namespace soundgen {
namespace {

constexpr double Bpm = 120.0;
constexpr double Beat = 60.0 / Bpm;
constexpr int Bars = 8;
constexpr double LoopSeconds = Bars * 4 * Beat;

struct Note {
    double beat;  // from the start of the loop
    int midi;
    double beats;  // held length
};

// Chord per bar: C Am F G C Am Dm G, voiced close around middle C.
constexpr std::array<std::array<int, 3>, Bars> Chords = {{
    {60, 64, 67},
    {57, 60, 64},
    {57, 60, 65},
    {59, 62, 67},
    {60, 64, 67},
    {57, 60, 64},
    {57, 62, 65},
    {59, 62, 67},
}};
constexpr std::array<int, Bars> Roots = {36, 33, 41, 43, 36, 33, 38, 43};

constexpr Note Melody[] = {
    {0, 76, 1},    {1, 79, 1},      {2, 81, 0.5},    {2.5, 79, 0.5},  {3, 76, 1},                      // C
    {4, 72, 1},    {5, 76, 1},      {6, 74, 0.5},    {6.5, 72, 0.5},  {7, 69, 1},                      // Am
    {8, 77, 1},    {9, 81, 1},      {10, 79, 0.5},   {10.5, 77, 0.5}, {11, 76, 1},                     // F
    {12, 74, 1},   {13, 79, 0.5},   {13.5, 81, 0.5}, {14, 83, 1},     {15, 79, 1},                     // G
    {16, 79, 0.5}, {16.5, 76, 0.5}, {17, 79, 1},     {18, 84, 1},     {19, 83, 0.5}, {19.5, 79, 0.5},  // C
    {20, 81, 1},   {21, 79, 0.5},   {21.5, 76, 0.5}, {22, 72, 1},     {23, 76, 1},                     // Am
    {24, 77, 1},   {25, 74, 1},     {26, 81, 0.5},   {26.5, 79, 0.5}, {27, 77, 1},                     // Dm
    {28, 79, 1},   {29, 74, 1},     {30, 71, 1},     {31, 74, 1},                                      // G
};

// Harmonic tone with a per-harmonic decay: soft keys, bass and pluck differ only in these numbers.
Buffer Tone(double hz, double holdSeconds, double attack, double decay,
            const std::array<double, 6>& harmonics, double brightDecay) {
    const double release = 0.08;
    Buffer b(Samples(holdSeconds + release + 0.02), 0.0);
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
        const double f = hz * static_cast<double>(k + 1);
        if (harmonics[k] == 0.0 || f > SampleRate * 0.4) continue;
        const double tau = decay / (1.0 + brightDecay * static_cast<double>(k));
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            b[i] += harmonics[k] * Pluck(t, attack, tau) * std::sin(TwoPi * f * t);
        }
    }
    // Release: a cosine fade after the held time, ending in silence before the buffer does.
    const std::size_t holdEnd = Samples(holdSeconds);
    const std::size_t releaseLen = Samples(release);
    for (std::size_t i = holdEnd; i < b.size(); ++i) {
        const double x = std::min(1.0, static_cast<double>(i - holdEnd) / static_cast<double>(releaseLen));
        b[i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
    return b;
}

Buffer Keys(int midi, double seconds) {
    return Tone(MidiToHz(midi), seconds, 0.012, 0.9, {1.0, 0.3, 0.1, 0.04, 0.0, 0.0}, 0.8);
}
Buffer Bass(int midi, double seconds) {
    return Tone(MidiToHz(midi), seconds, 0.006, 0.5, {1.0, 0.55, 0.25, 0.08, 0.0, 0.0}, 0.5);
}
Buffer PluckNote(int midi, double seconds) {
    return Tone(MidiToHz(midi), seconds, 0.003, 0.45, {1.0, 0.45, 0.25, 0.12, 0.06, 0.03}, 1.2);
}

Buffer Kick() {
    Buffer b(Samples(0.25));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        phase += TwoPi * (48.0 + 70.0 * std::exp(-t / 0.04)) / SampleRate;
        b[i] = Pluck(t, 0.003, 0.08) * std::sin(phase);
    }
    FadeEdges(b, 0.0, 0.02);
    return b;
}

Buffer Shaker(Rng& rng) {
    Buffer b(Samples(0.08));
    OnePole hp(5000.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] = hp.High(rng.Noise()) * Pluck(t, 0.004, 0.018);
    }
    FadeEdges(b, 0.0, 0.01);
    return b;
}

std::size_t At(double beat) {
    return Samples(beat * Beat);
}

}  // namespace

Buffer MusicLoop() {
    Rng rng(99);
    const std::size_t n = Samples(LoopSeconds);
    Buffer tonal(n, 0.0);
    Buffer dry(n, 0.0);

    static constexpr double ChordHits[][2] = {{0.0, 1.3}, {1.5, 0.9}, {3.0, 0.9}};  // beat in bar, held beats
    for (int bar = 0; bar < Bars; ++bar) {
        const double barBeat = bar * 4.0;
        for (const auto& hit : ChordHits) {
            for (int midi : Chords[bar])
                MixInto(tonal, Keys(midi, hit[1] * Beat), At(barBeat + hit[0]), hit[0] == 0.0 ? 0.11 : 0.08,
                        true);
        }
        const int root = Roots[bar] + 12;
        const int fifth = root + 7;
        MixInto(dry, Bass(root, 0.9 * Beat), At(barBeat), 0.32, true);
        MixInto(dry, Bass(root, 0.4 * Beat), At(barBeat + 1.5), 0.24, true);
        MixInto(dry, Bass(fifth, 0.9 * Beat), At(barBeat + 2.0), 0.28, true);
        MixInto(dry, Bass(root + 12, 0.4 * Beat), At(barBeat + 3.5), 0.2, true);
        MixInto(dry, Kick(), At(barBeat), 0.3, true);
        MixInto(dry, Kick(), At(barBeat + 2.0), 0.22, true);
        for (int eighth = 0; eighth < 8; ++eighth) {
            MixInto(dry, Shaker(rng), At(barBeat + eighth * 0.5), eighth % 2 ? 0.05 : 0.03, true);
        }
    }
    for (const Note& note : Melody)
        MixInto(tonal, PluckNote(note.midi, note.beats * Beat * 0.9), At(note.beat), 0.22, true);

    // Reverb over three passes; the last pass has the previous pass's tail in it, as a loop would.
    Buffer threePasses(3 * n);
    for (std::size_t i = 0; i < threePasses.size(); ++i)
        threePasses[i] = tonal[i % n];
    const Buffer wet = Reverb(threePasses, 0.28, 1.0);
    Buffer out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = wet[2 * n + i] + dry[i];
    Normalize(out, -6.0);
    return out;
}

}  // namespace soundgen
