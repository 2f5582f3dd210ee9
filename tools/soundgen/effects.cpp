/*
 * Synthesises one-shot effects sample by sample: sums of sines or filtered noise are shaped by
 * Pluck or Swell envelopes, layered with MixInto, and sometimes given a room by Reverb. The
 * helpers that take parameters return raw, unlevelled buffers, and the recipes without parameters
 * finish by normalising to their own peak. Recipes share no state: those that need randomness seed
 * a local Rng, so the order in which sounds are made doesn't affect them.
 */
#include "sounds.hpp"

namespace soundgen {

// Sums five decaying sines, the higher ones quieter and shorter, so the strike is bright and the
// tail nearly pure. The peak isn't levelled, so callers set the balance through their mix gain.
Buffer Bell(double hz, double seconds, double decay) {
    struct Partial {
        double ratio, amp, decayScale;
    };
    static constexpr Partial Partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.25, 0.45}, {4.07, 0.12, 0.3}, {5.4, 0.06, 0.2}};
    Buffer b(Samples(seconds), 0.0);
    for (const auto& p : Partials) {
        const double f = hz * p.ratio;
        // Partials above 19845 Hz are dropped before they can pass half the sample rate and fold
        // back as false tones. At 7500 Hz the 2.76 partial would be 20700 Hz, so only the first
        // two sound.
        if (f > SampleRate * 0.45) continue;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            b[i] += p.amp * Pluck(t, 0.002, decay * p.decayScale) * std::sin(TwoPi * f * t);
        }
    }
    return b;
}

Buffer Pop() {
    Buffer b(Samples(0.16));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 380.0 + 620.0 * (1.0 - std::exp(-t / 0.018));
        // Phase is accumulated because the pitch glides, here from 380 towards 1000 Hz;
        // multiplying the current pitch by t would bend the sweep wrongly.
        phase += TwoPi * hz / SampleRate;
        b[i] = Pluck(t, 0.003, 0.035) * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
    }
    FadeEdges(b, 0.0, 0.01);
    // Levelling comes after the fade, so the peak is measured on the finished signal.
    Normalize(b, -4.0);
    return b;
}

Buffer Thud() {
    Rng rng(11);
    Buffer b(Samples(0.32));
    OnePole lp(500.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The pitch drops from 145 towards 55 Hz within a few hundredths of a second, which gives
        // the body its weight.
        const double hz = 55.0 + 90.0 * std::exp(-t / 0.03);
        phase += TwoPi * hz / SampleRate;
        const double body = Pluck(t, 0.004, 0.07) * std::sin(phase);
        const double knock = Pluck(t, 0.002, 0.02) * lp.Low(rng.Noise()) * 2.5;
        b[i] = body + knock;
    }
    FadeEdges(b, 0.0, 0.03);
    Normalize(b, -3.0);
    return b;
}

Buffer Chime() {
    Buffer b(Samples(1.6), 0.0);
    MixInto(b, Bell(MidiToHz(84), 1.45, 0.45), 0, 0.8);             // C6
    MixInto(b, Bell(MidiToHz(91), 1.3, 0.55), Samples(0.14), 1.0);  // G6
    // Reverb returns a buffer as long as its input. The second bell ends at 0.14 + 1.3 = 1.44 s,
    // which leaves the rest of the 1.6 s for the room's tail.
    b = Reverb(b, 0.25, 0.8);
    FadeEdges(b, 0.0, 0.15);
    Normalize(b, -4.0);
    return b;
}

// One hand clap: a few very short noise bursts (the palms meeting unevenly) and a quick tail.
static Buffer Clap(Rng& rng) {
    Buffer b(Samples(0.12));
    Svf filter;
    const double centre = rng.Range(900.0, 2300.0);
    const double spacing = rng.Range(0.002, 0.004);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double env = 0.0;
        // Pluck is zero for negative time, so each burst stays silent until its own start. The
        // three weigh 1, 0.8 and 0.6.
        for (int k = 0; k < 3; ++k)
            env += Pluck(t - k * spacing, 0.0005, 0.0025) * (1.0 - 0.2 * k);
        env += 0.5 * Pluck(t - 3 * spacing, 0.001, 0.03);
        b[i] = filter.Process(rng.Noise(), centre, 1.4).band * env;
    }
    return b;
}

// Layers 26 people, each with their own tempo, loudness and stopping time, all drawn from one
// generator so that no two share a noise pattern.
Buffer Claps() {
    Rng rng(2024);
    const double length = 2.6;
    Buffer b(Samples(length + 0.4), 0.0);
    for (int person = 0; person < 26; ++person) {
        const double rate = rng.Range(3.8, 5.2);
        const double loudness = rng.Range(0.25, 1.0);
        const double stop = rng.Range(1.5, 2.4);
        // The step is redrawn after each clap to keep people from sounding mechanical: at 5 claps
        // a second it varies from 0.17 to 0.23 s.
        for (double t = rng.Range(0.0, 0.25); t < stop; t += (1.0 / rate) * rng.Range(0.85, 1.15)) {
            // The crowd settles in and then trails off: claps soften near each person's end.
            const double fadeOut = std::clamp((stop - t) / 0.6, 0.15, 1.0);
            const double fadeIn = std::clamp(t / 0.15, 0.3, 1.0);
            MixInto(b, Clap(rng), Samples(t), loudness * fadeOut * fadeIn * rng.Range(0.7, 1.0));
        }
    }
    b = Reverb(b, 0.35, 1.2);
    // The extra 0.4 s is cut before fading, so the fade-out lands on the end that is kept.
    b.resize(Samples(length));
    FadeEdges(b, 0.005, 0.4);
    Normalize(b, -4.0);
    return b;
}

Buffer Coins() {
    Rng rng(77);
    static constexpr double Notes[] = {88, 91, 93, 96, 91, 95};  // E6 G6 A6 C7 G6 B6
    Buffer b(Samples(1.2), 0.0);
    double t = 0.0;
    for (double note : Notes) {
        Buffer ting = Bell(MidiToHz(note), 0.45, 0.12);
        // A second, detuned ting a moment later gives the shimmer of metal on metal.
        MixInto(ting, Bell(MidiToHz(note + 12.0) * 1.003, 0.3, 0.05), Samples(0.012), 0.35);
        MixInto(b, ting, Samples(t), rng.Range(0.7, 1.0));
        // Gaps are far shorter than the 0.45 s ring, so notes overlap. The last starts by 0.55 s
        // at the latest and ends within the 1.2 s buffer.
        t += rng.Range(0.075, 0.11);
    }
    b = Reverb(b, 0.2, 0.5);
    FadeEdges(b, 0.0, 0.2);
    Normalize(b, -5.0);
    return b;
}

Buffer Whoosh() {
    Rng rng(5);
    const double length = 1.1;
    Buffer b(Samples(length));
    Svf filter;
    OnePole soften(5000.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double x = t / length;
        // The exponent below 1 brings the sweep's top forward: it climbs from 250 to 2150 Hz at
        // about 0.46 s, close to the loudness peak at 0.495 s, then falls back.
        const double cutoff = 250.0 + 1900.0 * std::sin(std::numbers::pi * std::pow(x, 0.8));
        // Swell starts at zero and falls back to it, so no edge fade is needed.
        b[i] = soften.Low(filter.Process(rng.Noise(), cutoff, 1.2).band) * Swell(t, length, 0.45 * length);
    }
    Normalize(b, -6.0);
    return b;
}

// Sauce spread under a ladle: a short, soft, wet smear of low noise with a slight rise in pitch.
Buffer Spread() {
    Rng rng(17);
    const double length = 0.22;
    Buffer b(Samples(length));
    Svf filter;
    OnePole soften(2400.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The centre rises linearly from 380 towards 1280 Hz.
        const double cutoff = 380.0 + 900.0 * (t / length);
        b[i] = soften.Low(filter.Process(rng.Noise(), cutoff, 2.2).band) * Swell(t, length, 0.3 * length);
    }
    Normalize(b, -6.0);
    return b;
}

Buffer Stars() {
    Rng rng(31);
    static constexpr double Arpeggio[] = {84, 88, 91, 96, 100, 103};  // C6 E6 G6 C7 E7 G7
    Buffer b(Samples(1.5), 0.0);
    for (std::size_t k = 0; k < std::size(Arpeggio); ++k) {
        // Notes start 75 ms apart and grow slightly louder, from 0.8 to 1.0, so the run builds
        // towards its top note.
        MixInto(b, Bell(MidiToHz(Arpeggio[k]), 0.8, 0.25), Samples(0.075 * static_cast<double>(k)),
                0.8 + 0.04 * static_cast<double>(k));
    }
    for (int k = 0; k < 14; ++k) {  // glitter on top
        MixInto(b, Bell(rng.Range(4200.0, 7500.0), 0.15, 0.03), Samples(rng.Range(0.05, 0.75)),
                rng.Range(0.1, 0.25));
    }
    b = Reverb(b, 0.3, 0.9);
    FadeEdges(b, 0.0, 0.25);
    Normalize(b, -5.0);
    return b;
}

// Paper moving through air: band-passed noise with a sweeping centre and a little crackle.
static Buffer Swish(Rng& rng, double length, double fromHz, double toHz, double peakAt) {
    // Both frequencies must be above zero, since the sweep uses their ratio. The peak position is
    // a fraction of the length, not seconds.
    Buffer b(Samples(length));
    Svf filter;
    OnePole crackleFilter(3000.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double x = t / length;
        // Equal times cover equal musical intervals: from 700 to 3200 Hz the midpoint is about
        // 1497 Hz, not 1950.
        const double cutoff = fromHz * std::pow(toHz / fromHz, x);
        // A chance of 0.004 per sample gives roughly 176 crackles a second.
        const double crackle = rng.Uniform() < 0.004 ? rng.Noise() * 3.0 : 0.0;
        const double src = rng.Noise() + crackleFilter.High(crackle);
        b[i] = filter.Process(src, cutoff, 0.9).band * Swell(t, length, peakAt * length);
    }
    return b;
}

// A steady low sine under the same fast decay as its muffled noise; the caller sets its level.
static Buffer SoftKnock(Rng& rng, double length, double hz) {
    Buffer b(Samples(length));
    OnePole lp(900.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] = Pluck(t, 0.003, 0.04) * (std::sin(TwoPi * hz * t) * 0.8 + lp.Low(rng.Noise()) * 1.5);
    }
    return b;
}

Buffer BookOpen() {
    Rng rng(41);
    Buffer b(Samples(0.6), 0.0);
    MixInto(b, Swish(rng, 0.42, 700.0, 3200.0, 0.6), 0, 1.0);
    // Starts 0.06 s before the first swish ends, so the two join without a gap, and finishes at
    // 0.54 s, inside the buffer.
    MixInto(b, Swish(rng, 0.18, 2500.0, 1400.0, 0.3), Samples(0.36), 0.5);  // the page settling
    FadeEdges(b, 0.005, 0.05);
    Normalize(b, -6.0);
    return b;
}

Buffer BookClose() {
    Rng rng(43);
    Buffer b(Samples(0.55), 0.0);
    MixInto(b, Swish(rng, 0.3, 3000.0, 900.0, 0.7), 0, 1.0);
    // The knock comes in at 0.27 s, just before the swish dies out at 0.3 s.
    MixInto(b, SoftKnock(rng, 0.2, 110.0), Samples(0.27), 0.9);  // covers meeting
    FadeEdges(b, 0.005, 0.05);
    Normalize(b, -5.0);
    return b;
}

Buffer Click() {
    Buffer b(Samples(0.07));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The 2100 Hz tick fades in about 6 ms and the 720 Hz tone in about 15 ms, so a sharp
        // start gives way to a duller body.
        b[i] = Pluck(t, 0.0008, 0.006) * std::sin(TwoPi * 2100.0 * t) +
               0.8 * Pluck(t, 0.001, 0.015) * std::sin(TwoPi * 720.0 * t);
    }
    FadeEdges(b, 0.0, 0.01);
    Normalize(b, -6.0);
    return b;
}

}  // namespace soundgen
