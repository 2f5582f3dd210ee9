#pragma once
// A sound clip: a WAV or Ogg Vorbis file and its length in seconds, which is read from the file's
// headers, so it is known without an audio device. The samples are loaded by the audio backend when
// the clip is first played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, std::string path = {})
        : _name(std::move(name)), _length(lengthSeconds), _path(std::move(path)) {}

    // Throws Error naming the file when it cannot be read or is neither WAV nor Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    // Empty for a clip made in code; such a clip plays silently (tracked, never heard).
    const std::string& Path() const { return _path; }

private:
    std::string _name;
    double _length;
    std::string _path;
};

// Length in seconds of a sound file's contents; throws FormatException when the bytes are not one.
double WavLength(const std::vector<uint8_t>& bytes);
double OggVorbisLength(const std::vector<uint8_t>& bytes);

}  // namespace engine
