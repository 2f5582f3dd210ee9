#pragma once
// The scenes a game can load by name: every file "scenes/<Name>.scene.json" of the content folder,
// named by its file name without ".scene.json" ("scenes/Level3.scene.json" is "Level3"). Names are
// compared exactly, case included. The folder is read once, when the catalogue is made.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SceneCatalogue {
public:
    static constexpr const char* kFolder = "scenes";
    static constexpr const char* kExtension = ".scene.json";

    explicit SceneCatalogue(const std::filesystem::path& contentDir);

    bool Has(const std::string& name) const { return _files.count(name) > 0; }
    // Throws KeyNotFoundException naming the scene.
    const std::filesystem::path& FileOf(const std::string& name) const;
    std::vector<std::string> Names() const;  // sorted

    // "Level3" for ".../Level3.scene.json"; empty for any other file.
    static std::string SceneNameOf(const std::filesystem::path& file);

private:
    std::map<std::string, std::filesystem::path> _files;
};

}  // namespace engine
