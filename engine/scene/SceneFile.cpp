/*
 * Turns a scene file into a filled scene plus handles to its persistent roots. ReadSceneFile and
 * ReadSceneText both end in ReadSceneJson, which checks the top level, creates the scene, runs the
 * reader's two passes and then the installers. Problems gather in one list, which is thrown at set
 * points so that later steps do not run on a faulty tree.
 */
#include "engine/scene/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/objects/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/SceneInstaller.h"

namespace engine {
namespace {

// Every installer of the scene, inactive objects included, in hierarchy order.
void RunInstallers(Scene& scene, ProblemList& problems) {
    // Collected first and run afterwards, so no installer runs while the tree is still being
    // walked.
    std::vector<SceneInstaller*> installers;
    scene.VisitObjects(true, [&](const Object& o) {
        for (SceneInstaller* installer : o.GetComponents<SceneInstaller>())
            installers.push_back(installer);
        return true;
    });
    for (SceneInstaller* installer : installers) {
        // Caught per installer, so one failure does not keep the others from running and being
        // reported.
        try {
            installer->InstallBindings(scene.GetContainer());
        } catch (const std::exception& e) {
            problems.Add(installer->Owner().Path(), ComponentRegistry::NameOf(*installer), {},
                         std::string("the scene installer failed: ") + e.what());
        }
    }
}

}  // namespace

SceneFileContents ReadSceneText(World& world, Assets& assets, std::string_view text, const std::string& file,
                                const std::string& sceneName) {
    return ReadSceneJson(world, assets, ParseContentJson(text, file), file, sceneName);
}

// Takes the JSON by value because the reader keeps pointers into it between ReadRoots and
// ReadFields; it must not be changed or moved from in between.
SceneFileContents ReadSceneJson(World& world, Assets& assets, Json json, const std::string& file,
                                const std::string& sceneName) {
    ProblemList problems(file);
    if (!json.is_object() || !json.contains("objects")) {
        problems.Add("a scene file is an object with an \"objects\" list");
        // Always throws here, as a problem was just added; the code below relies on "objects"
        // being present.
        problems.ThrowIfAny();
    }
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "objects")
            problems.Add({}, {}, it.key(), "unknown key (a scene file has only \"objects\")");

    SceneFileContents out;
    out.scene = world.NewScene(sceneName);
    ObjectTreeReader reader(*out.scene, assets, problems, ObjectTreeReader::Kind::Scene);
    reader.ReadRoots(json["objects"]);
    reader.ReadFields();
    // Installers run only on a tree that was read without problems.
    problems.ThrowIfAny();
    RunInstallers(*out.scene, problems);
    problems.ThrowIfAny();
    for (Object* root : reader.PersistentRoots())
        out.persistentRoots.push_back(HandleOf(root));
    return out;
}

SceneFileContents ReadSceneFile(World& world, Assets& assets, const std::filesystem::path& path,
                                const std::string& sceneName) {
    const std::string file = assets.DisplayName(path);
    // A document the assets already hold parsed is used directly, and the file is not opened.
    if (std::optional<Json> parsed = assets.TakeParsed(path))
        return ReadSceneJson(world, assets, std::move(*parsed), file, sceneName);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(file, "cannot open the scene file");
    std::ostringstream text;
    text << in.rdbuf();
    return ReadSceneText(world, assets, text.str(), file, sceneName);
}

}  // namespace engine
