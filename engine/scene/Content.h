#pragma once
// The game's content folder: its assets, its scenes by name, and loading them into the world.
//
//   engine::Content content(world, contentDir);
//   content.LoadScene("Level1");   // replaces the current scene in this frame's scene-load phase
//
// A load builds the whole scene from its file first (objects, components, fields, then the scene
// installers' bindings) and only then hands it to the world, which tears the old scene down and
// injects, creates and enables the new one: a broken file is logged with every problem and the
// current scene keeps running. Loading the current scene again builds it anew from its file.
// Root objects flagged "persistent" are injected and created with their scene, then move to the
// persistent scene; a later load of a scene with a persistent object of the same name keeps the one
// that survived. A Content belongs to one world and must be destroyed before it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneCatalogue.h"
#include "engine/scene/SceneLoading.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

class Object;
class Scene;
class World;
struct SceneFileContents;

// What a scene's files hold, read before the scene is built: the scene file and every asset file it
// names, and those they name, parsed (by full path; those that do not parse are left out), and every
// picture any of them names, as named ("sprites/a.svg"). Those of the pictures that only
// configuration files name (a level's recipe pages) are shown on demand, not by the scene's objects
// as it starts. Safe on any thread.
struct SceneFiles {
    std::vector<std::string> pictures;
    std::vector<std::string> onDemand;
    std::map<std::filesystem::path, Json> parsed;
};
SceneFiles ReadSceneFiles(const std::filesystem::path& sceneFile, const std::filesystem::path& contentDir);

class Content : public ISceneLoading {
public:
    Content(World& world, std::filesystem::path contentDir);
    ~Content() override;
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    World& GetWorld() const { return _world; }
    Assets& GetAssets() { return _assets; }
    const SceneCatalogue& Scenes() const { return _catalogue; }

    // Asks the world to replace the current scene with the named one in this frame's scene-load phase
    // (the new scene runs from the next frame). Throws KeyNotFoundException at once for a name the
    // catalogue lacks; content problems found during the load are logged and the current scene stays.
    void LoadScene(const std::string& name) override;
    bool HasScene(const std::string& name) const override { return _catalogue.Has(name); }

    // Pictures a scene needs can be made ready before the scene is built. Given the pictures (full
    // paths) that the scene file and the templates it names refer to, and that are not loaded yet, and
    // which of those are shown only on demand (see SceneFiles), the preparer starts on them and
    // returns whether they are ready; the load waits for that, the current
    // scene running on. `done` runs when the load no longer needs them (built, failed or replaced).
    // With a preparer, a load reads and parses the scene's files first, on a worker while the current
    // scene runs on, or in the frame that asks when frames wait for background work (headless); in
    // the first case the scene is then built one frame before it goes live.
    struct ScenePreparation {
        std::function<bool()> ready;  // none: ready at once
        std::function<void()> done;
    };
    using ScenePreparer = std::function<ScenePreparation(const std::vector<std::string>& pictures,
                                                         const std::vector<std::string>& onDemand)>;
    void SetScenePreparer(ScenePreparer preparer) { _preparer = std::move(preparer); }

    // The named scene, complete but not live. Throws ContentError.
    std::unique_ptr<Scene> BuildScene(const std::string& name);
    // The same from a file's text; file is how problems name it.
    std::unique_ptr<Scene> BuildSceneFromText(const std::string& name, std::string_view text,
                                              const std::string& file);

private:
    struct PendingLoad;
    void BeginPreparing(PendingLoad& pending, SceneFiles files);
    std::unique_ptr<Scene> Keep(SceneFileContents contents);
    void OnSceneLoaded(Scene& scene);

    struct PendingPersistence {
        Handle<Scene> scene;
        std::vector<Handle<Object>> roots;
    };

    World& _world;
    // A load still pending when this catalogue is destroyed fails instead of reaching freed memory.
    std::shared_ptr<Content*> _self;
    Assets _assets;
    SceneCatalogue _catalogue;
    std::vector<PendingPersistence> _pendingPersistence;
    ScenePreparer _preparer;
    WorkerPool _reader{1};  // last: a read still running ends before the rest goes
};

}  // namespace engine
