// Writes 16-bit mono PCM WAV files at the generator's sample rate.
#pragma once

#include "dsp.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

// Streams a 44-byte header and then the samples, low byte first on any host, so the sizes must be
// known before the first write.
inline void WriteWav(const std::string& path, const Buffer& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>((v >> 8) & 0xFF));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header. 1000 samples give 2036.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double s : samples) {
        // Clamping first keeps the scaled value within 16 bits; -1.0 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) throw std::runtime_error("write failed for " + path);
}

}  // namespace soundgen
