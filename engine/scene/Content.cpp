#include "engine/scene/Content.h"

#include "engine/objects/World.h"
#include "engine/scene/SceneFile.h"

namespace engine {

Content::Content(World& world, std::filesystem::path contentDir)
    : _world(world),
      _self(std::make_shared<Content*>(this)),
      _assets(world, contentDir),
      _catalogue(contentDir) {
    _world.SceneLoaded.Add(this, &Content::OnSceneLoaded);
}

Content::~Content() {
    *_self = nullptr;
    _world.SceneLoaded.Remove(this, &Content::OnSceneLoaded);
}

void Content::LoadScene(const std::string& name) {
    (void)_catalogue.FileOf(name);
    _world.RequestSceneLoad(name, [self = _self, name](World&) {
        if (!*self) throw InvalidOperationException("The content catalogue is gone");
        return (*self)->BuildScene(name);
    });
}

std::unique_ptr<Scene> Content::BuildScene(const std::string& name) {
    return Keep(ReadSceneFile(_world, _assets, _catalogue.FileOf(name), name));
}

std::unique_ptr<Scene> Content::BuildSceneFromText(const std::string& name, std::string_view text,
                                                   const std::string& file) {
    return Keep(ReadSceneText(_world, _assets, text, file, name));
}

std::unique_ptr<Scene> Content::Keep(SceneFileContents contents) {
    std::erase_if(_pendingPersistence, [](const PendingPersistence& p) { return !p.scene; });
    if (!contents.persistentRoots.empty())
        _pendingPersistence.push_back({HandleOf(contents.scene.get()), std::move(contents.persistentRoots)});
    return std::move(contents.scene);
}

void Content::OnSceneLoaded(Scene& scene) {
    for (auto& pending : _pendingPersistence) {
        if (pending.scene.Get() != &scene) continue;
        for (auto& root : pending.roots)
            if (Object* object = root.Get(); object && !object->IsDestroyRequested() && !object->Parent())
                object->MarkPersistent();
        pending.roots.clear();
    }
}

}  // namespace engine
