#pragma once
// Scene files: "scenes/Kitchen.scene.json" holds
//
//   {"objects": [ {"name": "Table", "components": [...], "children": [...]}, ... ]}
//
// (docs/content.md has the whole format). Reading one builds a complete scene that is not live yet,
// runs its scene installers into the scene's container and hands it over; any problem throws a
// ContentError with every problem found, and nothing of the scene is kept.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/JsonCodec.h"
#include "engine/objects/Scene.h"

namespace engine {

class Assets;
class World;

struct SceneFileContents {
    std::unique_ptr<Scene> scene;
    // Root objects flagged "persistent": they move to the persistent scene once the scene is live.
    std::vector<Handle<Object>> persistentRoots;
};

// file is how problems name the file ("scenes/Kitchen.scene.json").
SceneFileContents ReadSceneText(World& world, Assets& assets, std::string_view text, const std::string& file,
                                const std::string& sceneName);
SceneFileContents ReadSceneJson(World& world, Assets& assets, Json json, const std::string& file,
                                const std::string& sceneName);
// Takes the file's document from those the assets hold parsed ahead, when they do.
SceneFileContents ReadSceneFile(World& world, Assets& assets, const std::filesystem::path& path,
                                const std::string& sceneName);

}  // namespace engine
