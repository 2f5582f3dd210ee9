/*
 * Checks a content folder by really loading it: registration conflicts are gathered first, then
 * each file found is read as a scene, a configuration asset or another asset, chosen by its name.
 * Failures are collected in one list instead of ending the run, and that list decides both the
 * report and the return value.
 */
#include "engine/scene/Validate.h"

#include <algorithm>
#include <filesystem>

#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneCatalogue.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<fs::path> FilesBelow(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int ValidateContent(const std::string& contentDir, std::ostream& report) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) {
        report << contentDir << ": no such content folder\n";
        return 1;
    }
    std::vector<ContentProblem> problems;
    // Conflicts belong to no file, so a group name takes the file's place in the problem.
    for (const std::string& conflict : ComponentRegistry::Conflicts())
        problems.push_back({"component types", {}, {}, {}, conflict});
    for (const std::string& conflict : ConfigAssets::Conflicts())
        problems.push_back({"configuration types", {}, {}, {}, conflict});
    for (const std::string& conflict : AssetLoaders::Conflicts())
        problems.push_back({"asset loaders", {}, {}, {}, conflict});

    // Declared before content, which refers to it and so has to be destroyed first.
    World world;
    Content content(world, contentDir);
    Assets& assets = content.GetAssets();
    int scenes = 0, assetFiles = 0;
    for (const fs::path& path : FilesBelow(contentDir)) {
        const std::string file = assets.DisplayName(path);
        try {
            if (EndsWith(file, SceneCatalogue::kExtension)) {
                // Counted before reading, so a scene that fails is still among those checked.
                ++scenes;
                (void)ReadSceneFile(world, assets, path, SceneCatalogue::SceneNameOf(path));
            } else if (EndsWith(file, ConfigAssets::kExtension)) {
                ++assetFiles;
                assets.LoadErased(ConfigAssets::TypeOfFile(assets, file), file);
            } else if (const AssetType* loader = AssetLoaders::ForFile(file)) {
                ++assetFiles;
                assets.LoadErased(loader->type, file);
            }
        } catch (const ContentError& e) {
            // A ContentError carries a whole list of problems; other exceptions become a single
            // one under the file's name.
            problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
        } catch (const std::exception& e) {
            problems.push_back({file, {}, {}, {}, e.what()});
        }
    }
    for (const ContentProblem& p : problems)
        report << p.Text() << "\n";
    report << "checked " << scenes << " scene(s) and " << assetFiles << " asset file(s): ";
    if (problems.empty())
        report << "no problems\n";
    else
        report << problems.size() << " problem(s)\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace engine
