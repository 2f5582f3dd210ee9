// Sound files come from content: a broken WAV or Ogg header gives a FormatException, never a read past
// the end of the bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    try {
        if (engine::WavLength(bytes) < 0) __builtin_trap();
    } catch (const engine::FormatException&) {
    }
    try {
        if (engine::OggVorbisLength(bytes) < 0) __builtin_trap();
    } catch (const engine::FormatException&) {
    }
    return 0;
}
