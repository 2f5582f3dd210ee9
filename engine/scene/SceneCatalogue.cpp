/*
 * Scans the scene folder once into a map from scene name to path, which later lookups use without
 * touching the disk.
 */
#include "engine/scene/SceneCatalogue.h"

#include <string_view>

#include "engine/core/Errors.h"

namespace engine {

SceneCatalogue::SceneCatalogue(const std::filesystem::path& contentDir) {
    // With the error code, a missing or unreadable folder gives an empty catalogue instead of an
    // exception here; FileOf then throws for each name.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / kFolder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = SceneNameOf(entry.path());
        if (!name.empty()) _files.emplace(std::move(name), entry.path());
    }
}

const std::filesystem::path& SceneCatalogue::FileOf(const std::string& name) const {
    auto it = _files.find(name);
    if (it == _files.end())
        throw KeyNotFoundException("No scene named '" + name + "' (expected " + kFolder + "/" + name +
                                   kExtension + " in the content folder)");
    return it->second;
}

std::vector<std::string> SceneCatalogue::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files)
        names.push_back(name);
    return names;
}

std::string SceneCatalogue::SceneNameOf(const std::filesystem::path& file) {
    std::string leaf = file.filename().string();
    std::string_view ext = kExtension;
    // The <= also refuses a file called just ".scene.json", whose name would be empty, the value
    // the constructor takes to mean "not a scene".
    if (leaf.size() <= ext.size() || leaf.compare(leaf.size() - ext.size(), ext.size(), ext) != 0) return {};
    return leaf.substr(0, leaf.size() - ext.size());
}

}  // namespace engine
