// soundgen: synthesises the game's sound effects and music loop into WAV files.
//
// Build: cmake -S tools/soundgen -B build-soundgen && cmake --build build-soundgen
//   (or: g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -o soundgen tools/soundgen/*.cpp)
// Run:   build-soundgen/soundgen content/sounds
#include "sounds.hpp"
#include "wav.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    using namespace soundgen;
    struct Entry {
        const char* name;
        Buffer (*make)();
    };
    static constexpr Entry Entries[] = {
        {"pop", Pop},
        {"thud", Thud},
        {"chime", Chime},
        {"claps", Claps},
        {"coins", Coins},
        {"whoosh", Whoosh},
        {"spread", Spread},
        {"stars", Stars},
        {"book_open", BookOpen},
        {"book_close", BookClose},
        {"click", Click},
        {"music_loop", MusicLoop},
        {"blender", BlenderLoop},
        {"ding", Ding},
        {"pour", Pour},
        {"swish", Swish},
        {"sift", Sift},
        {"roll", Roll},
        {"brush", Brush},
        {"oven_tick", OvenTick},
        {"simmer", SimmerLoop},
        {"steam", Steam},
        {"splash", Splash},
    };
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (const auto& e : Entries) {
            const Buffer samples = e.make();
            WriteWav((dir / (std::string(e.name) + ".wav")).string(), samples);
            std::printf("%-12s %6.2f s\n", e.name, static_cast<double>(samples.size()) / SampleRate);
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "soundgen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
