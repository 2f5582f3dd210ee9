#include "engine/scene/Content.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/scene/SceneFile.h"
#include "engine/tasks/BackgroundWork.h"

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

// Only a head start is lost: the scene reads its files as it is built.
void LostHeadStart(const std::string& scene, const std::exception& e) {
    Log::Warning("Content", "Cannot read the files of '" + scene + "' ahead: " + e.what());
}

bool IsDone(const std::future<SceneFiles>& files) {
    return files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

SceneFiles ReadSceneFiles(const std::filesystem::path& sceneFile, const std::filesystem::path& contentDir) {
    // The scene file, every asset file it names, and those they name (templates, animations,
    // configurations): wherever a picture of the scene may be named.
    std::vector<std::filesystem::path> paths{sceneFile};
    std::vector<std::string> texts{ReadWhole(sceneFile)};
    std::set<std::string> named;
    for (size_t i = 0; i < texts.size(); ++i)
        for (std::string& file : QuotedFiles(texts[i], ".json"))
            if (named.insert(file).second) try {
                    paths.push_back(Assets::FullPathIn(contentDir, file));
                    texts.push_back(ReadWhole(paths.back()));
                } catch (const AssetError&) {
                    // a path outside the content folder: its load reports it
                }
    SceneFiles out;
    std::set<std::string> seen, shownByObjects;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool configuration = paths[i].filename().string().ends_with(ConfigAssets::kExtension);
        for (std::string& file : QuotedFiles(texts[i], ".svg")) {
            if (!configuration) shownByObjects.insert(file);
            if (seen.insert(file).second) out.pictures.push_back(std::move(file));
        }
        try {
            out.parsed.emplace(paths[i], Json::parse(texts[i]));
        } catch (const Json::exception&) {
            // missing or broken: the load reads it and reports it
        }
    }
    for (const std::string& file : out.pictures)
        if (!shownByObjects.contains(file)) out.onDemand.push_back(file);
    return out;
}

// A load in flight. Its preparation's `done` runs, and the files read ahead for it are forgotten,
// when the last copy of it goes; a scene built ahead of the frame it goes live in (or the error its
// build gave) waits here.
struct Content::PendingLoad {
    std::shared_ptr<Content*> self;
    std::future<SceneFiles> files;  // being read on the worker
    std::vector<std::filesystem::path> parsed;
    std::function<bool()> prepared;
    std::function<void()> done;
    std::unique_ptr<Scene> built;
    std::exception_ptr failure;
    ~PendingLoad() {
        if (done) done();
        if (*self) (*self)->_assets.ForgetParsed(parsed);
    }
};

void Content::BeginPreparing(PendingLoad& pending, SceneFiles files) {
    std::vector<std::string> pictures, onDemand;
    for (const std::string& file : files.pictures) {
        if (_assets.Holds(file)) continue;
        try {
            pictures.push_back(_assets.FullPath(file).string());
        } catch (const AssetError&) {
            continue;
        }
        if (std::find(files.onDemand.begin(), files.onDemand.end(), file) != files.onDemand.end())
            onDemand.push_back(pictures.back());
    }
    for (const auto& [path, json] : files.parsed)
        pending.parsed.push_back(path);
    _assets.AddParsed(std::move(files.parsed));
    ScenePreparation preparation = _preparer(pictures, onDemand);
    pending.prepared = std::move(preparation.ready);
    pending.done = std::move(preparation.done);
}

void Content::LoadScene(const std::string& name) {
    const std::filesystem::path file = _catalogue.FileOf(name);
    if (!_preparer) {
        _world.RequestSceneLoad(name, [self = _self, name](World&) {
            if (!*self) throw InvalidOperationException("The content catalogue is gone");
            return (*self)->BuildScene(name);
        });
        return;
    }
    auto pending = std::make_shared<PendingLoad>();
    pending->self = _self;
    std::function<bool()> ready;
    if (FramesWaitForBackgroundWork()) {
        // The frame that asks waits for the files, so every run gives the same frames.
        SceneFiles files;
        try {
            files = ReadSceneFiles(file, _assets.ContentDir());
        } catch (const std::exception& e) {
            LostHeadStart(name, e);
        }
        BeginPreparing(*pending, std::move(files));
        ready = std::move(pending->prepared);
    } else {
        // A window keeps drawing the current scene while the scene's files are read and parsed on a
        // worker and its pictures prepared. Then the scene is built, in a frame that still shows the
        // current one, and goes live in the next: the frame that first draws it builds nothing.
        pending->files =
            _reader.Post([file, folder = _assets.ContentDir()] { return ReadSceneFiles(file, folder); });
        ready = [name, pending] {
            Content* content = *pending->self;
            if (!content || pending->built || pending->failure) return true;
            if (pending->files.valid()) {
                if (!IsDone(pending->files)) return false;
                SceneFiles files;
                try {
                    files = pending->files.get();
                } catch (const std::exception& e) {
                    LostHeadStart(name, e);
                }
                content->BeginPreparing(*pending, std::move(files));
            }
            if (pending->prepared && !pending->prepared()) return false;
            try {
                pending->built = content->BuildScene(name);
            } catch (...) {
                pending->failure = std::current_exception();  // reported when the load goes on
            }
            return false;
        };
    }
    _world.RequestSceneLoad(
        name,
        [name, pending](World&) {
            if (pending->failure) std::rethrow_exception(pending->failure);
            if (pending->built) return std::move(pending->built);
            if (!*pending->self) throw InvalidOperationException("The content catalogue is gone");
            return (*pending->self)->BuildScene(name);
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
