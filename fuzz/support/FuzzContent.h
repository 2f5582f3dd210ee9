#pragma once
// The game's content folder as the fuzzers see it: a temporary folder that links every top-level
// entry of content/ (so a fuzzed file can name the real sprites, templates and configuration) and
// has one folder of its own, "fuzz/", where each input is written as a file before it is loaded.
// Each load gets a fresh world and asset catalogue: nothing one input leaves behind reaches the next.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentError.h"

namespace fuzzsupport {

class FuzzContent {
public:
    FuzzContent() {
        engine::Log::SetConsoleEnabled(false);
        char pattern[] = "/tmp/cooking-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        dir = made;
        for (const auto& entry : std::filesystem::directory_iterator(COOKING_DEFAULT_CONTENT_DIR))
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
        std::filesystem::create_directories(dir / "fuzz");
    }
    ~FuzzContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    FuzzContent(const FuzzContent&) = delete;
    FuzzContent& operator=(const FuzzContent&) = delete;

    // Writes the bytes as "fuzz/<name>" and returns that asset id.
    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::string id = "fuzz/" + name;
        std::ofstream(dir / id, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return id;
    }
    // Makes "fuzz/<name>" the content file `original` ("sprites/effects/sparkle.svg").
    void Link(const std::string& name, const std::string& original) const {
        std::error_code ec;
        std::filesystem::remove(dir / "fuzz" / name, ec);
        std::filesystem::create_symlink(std::filesystem::path(COOKING_DEFAULT_CONTENT_DIR) / original,
                                        dir / "fuzz" / name);
    }

    std::filesystem::path dir;
};

// One content folder per fuzzer process.
inline const FuzzContent& Content() {
    static FuzzContent content;
    return content;
}

// A world and a catalogue for one input.
struct FuzzAssets {
    engine::World world;
    engine::Assets assets{world, Content().dir};
};

// Loads the asset; a ContentError (the catalogue's way of refusing a file) gives null, anything else
// escapes and is a finding.
template <class T>
std::shared_ptr<T> LoadOrRefuse(engine::Assets& assets, const std::string& id) {
    try {
        return assets.Load<T>(id);
    } catch (const engine::ContentError&) {
        return nullptr;
    }
}

inline std::shared_ptr<void> LoadOrRefuse(engine::Assets& assets, std::type_index type,
                                          const std::string& id) {
    try {
        return assets.LoadErased(type, id);
    } catch (const engine::ContentError&) {
        return nullptr;
    }
}

}  // namespace fuzzsupport
