/*
 * Works out how long a sound lasts from the structure of its file, without decoding samples. The
 * WAV reader walks the chunks and divides the data size by the byte rate; the Ogg reader walks the
 * pages and divides the last sample position by the sample rate. Both check bounds before reading
 * through the small byte helpers, which do no checks themselves. Load picks a reader by content
 * and adds the file name to format errors.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"

namespace engine {

namespace {

// Little-endian: bytes 44 AC 00 00 (hex) give 44100. The top byte is cast first because shifting
// it as an int could run into the sign bit.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t U64(const uint8_t* p) {
    return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

// Needs the format chunk before the data chunk and steps over other kinds. 88200 data bytes at
// 176400 bytes per second give 0.5 seconds.
double WavLength(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || !Tag(b.data(), "RIFF") || !Tag(b.data() + 8, "WAVE"))
        throw FormatException("not a WAV file (no RIFF/WAVE header)");
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = U32(b.data() + pos + 4);
        size_t body = pos + 8;
        if (Tag(b.data() + pos, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) throw FormatException("WAV format chunk is too short");
            byteRate = U32(b.data() + body + 8);
        } else if (Tag(b.data() + pos, "data")) {
            if (byteRate == 0) throw FormatException("WAV data comes before a valid format chunk");
            // Writers that stream put a placeholder size here; count what the file really holds.
            uint64_t available = b.size() - body;
            return static_cast<double>(std::min<uint64_t>(size, available)) / byteRate;
        }
        // A chunk of 5 bytes takes up 6.
        pos = body + size + (size & 1u);  // chunks are padded to an even size
    }
    throw FormatException("WAV file has no data chunk");
}

// A page is a 27-byte header, a table of segment sizes and the body those sizes add up to. The
// granule position counts samples up to the end of the page, so 88200 at a rate of 44100 is 2
// seconds.
double OggVorbisLength(const std::vector<uint8_t>& b) {
    uint32_t serial = 0, rate = 0;
    int64_t lastGranule = -1;
    size_t pos = 0;
    bool first = true;
    while (pos + 27 <= b.size()) {
        if (!Tag(b.data() + pos, "OggS")) throw FormatException("broken Ogg page");
        const uint8_t* page = b.data() + pos;
        int64_t granule = static_cast<int64_t>(U64(page + 6));
        uint32_t pageSerial = U32(page + 14);
        size_t segments = page[26];
        if (pos + 27 + segments > b.size()) throw FormatException("truncated Ogg page");
        size_t bodySize = 0;
        for (size_t i = 0; i < segments; ++i)
            bodySize += page[27 + i];
        size_t body = pos + 27 + segments;
        if (body + bodySize > b.size()) throw FormatException("truncated Ogg page");
        if (first) {
            // The identification header: 0x01 "vorbis", version (4), channels (1), sample rate (4).
            if (bodySize < 16 || b[body] != 1 || std::memcmp(b.data() + body + 1, "vorbis", 6) != 0)
                throw FormatException("Ogg file is not Vorbis");
            serial = pageSerial;
            rate = U32(b.data() + body + 12);
            if (rate == 0) throw FormatException("Vorbis sample rate is 0");
            // Later pages count only if they carry this first stream's serial. A granule of -1
            // marks a page on which no packet ends, so it is passed over.
            first = false;
        } else if (pageSerial == serial && granule >= 0) {
            lastGranule = std::max(lastGranule, granule);
        }
        pos = body + bodySize;
    }
    if (first) throw FormatException("not an Ogg file");
    // A stream with headers but no samples has length 0.
    return lastGranule <= 0 ? 0.0 : static_cast<double>(lastGranule) / rate;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("Cannot read the sound file '" + path + "'");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double length = 0;
    try {
        if (bytes.size() >= 4 && Tag(bytes.data(), "OggS"))
            length = OggVorbisLength(bytes);
        else
            length = WavLength(bytes);
    } catch (const FormatException& e) {
        throw Error("Sound file '" + path + "': " + e.what());
    }
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), length, path);
}

}  // namespace engine
