#include "engine/scene/Content.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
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

namespace {

// Runs the preparation's `done` when the last copy of the load that needed it goes.
struct PreparationGuard {
    std::function<void()> done;
    ~PreparationGuard() {
        if (done) done();
    }
};

// Every quoted asset path in a file's text that ends with the extension (a sub-asset after '#' kept
// apart): scene and template files name their pictures and templates that way.
std::vector<std::string> QuotedFiles(const std::string& text, std::string_view extension) {
    std::vector<std::string> out;
    for (size_t at = text.find(extension); at != std::string::npos; at = text.find(extension, at + 1)) {
        const size_t end = at + extension.size();
        if (end >= text.size() || (text[end] != '"' && text[end] != '#')) continue;
        const size_t open = text.rfind('"', at);
        if (open == std::string::npos) continue;
        std::string file = text.substr(open + 1, end - open - 1);
        if (file.find_first_of("\n\\") == std::string::npos) out.push_back(std::move(file));
    }
    return out;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string> Content::PicturesToPrepare(const std::string& name) {
    // The scene file, and every asset file it names, and those they name (templates, animations,
    // configurations): wherever a picture of the scene may be named.
    std::vector<std::string> texts{ReadWhole(_catalogue.FileOf(name))};
    std::set<std::string> files;
    for (size_t i = 0; i < texts.size(); ++i)
        for (std::string& file : QuotedFiles(texts[i], ".json"))
            if (files.insert(file).second) try {
                    texts.push_back(ReadWhole(_assets.FullPath(file)));
                } catch (const AssetError&) {
                    // a path outside the content folder: its load reports it
                }
    std::set<std::string> seen;
    std::vector<std::string> pictures;
    for (const std::string& text : texts)
        for (const std::string& file : QuotedFiles(text, ".svg")) {
            if (!seen.insert(file).second || _assets.Holds(file)) continue;
            try {
                pictures.push_back(_assets.FullPath(file).string());
            } catch (const AssetError&) {
            }
        }
    return pictures;
}

void Content::LoadScene(const std::string& name) {
    (void)_catalogue.FileOf(name);
    std::function<bool()> ready;
    auto guard = std::make_shared<PreparationGuard>();
    if (_preparer) {
        std::vector<std::string> pictures;
        try {
            pictures = PicturesToPrepare(name);
        } catch (const std::exception& e) {
            // Only a head start is lost: the pictures load with the scene.
            Log::Warning("Content", "Cannot list the pictures of '" + name + "': " + e.what());
        }
        ScenePreparation preparation = _preparer(pictures);
        ready = std::move(preparation.ready);
        guard->done = std::move(preparation.done);
    }
    _world.RequestSceneLoad(
        name,
        [self = _self, name, guard](World&) {
            if (!*self) throw InvalidOperationException("The content catalogue is gone");
            return (*self)->BuildScene(name);
        },
        std::move(ready));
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
