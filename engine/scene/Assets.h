#pragma once
// The asset catalogue: everything a scene refers to besides its own objects (sprites, clips,
// materials, templates, configuration assets), named by path relative to the content folder and
// loaded once, then shared.
//
// An asset id is a path, optionally followed by '#' and a name inside the file, for assets that come
// several to a file ("sprites/kitchen.svg#bowl"). Each asset type registers one loader, by C++ type:
//
//   std::shared_ptr<Sprite> LoadSprite(engine::AssetLoadContext& ctx) { ... }
//   ENGINE_REGISTER_ASSET_LOADER(engine::Sprite, LoadSprite, ".png", ".svg")
//
// The extensions say which files the loader reads (the validator loads every such file, without a
// '#' part); a type loaded only through references may list none.
//
// A loader reports a problem by throwing: AssetError("what is wrong") for a problem with the file as
// a whole, FieldError (from the JSON codecs) for a value, or ContentError when it read another file.
// To report several problems, add them to ctx.Problems() and return; the load then fails with all of
// them. A failed load is remembered: asking again gives the same problems without reading again.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/UniqueName.h"

namespace engine {

class World;
class Assets;

// A loader's problem with its file.
class AssetError : public Error {
public:
    using Error::Error;
};

class AssetLoadContext {
public:
    AssetLoadContext(Assets& assets, std::string id, std::string file, std::string subName);

    const std::string& Id() const { return _id; }            // "sprites/kitchen.svg#bowl"
    const std::string& File() const { return _file; }        // "sprites/kitchen.svg"
    const std::string& SubName() const { return _subName; }  // "bowl"; empty for the whole file
    std::filesystem::path FullPath() const;
    Assets& GetAssets() const { return _assets; }
    World& GetWorld() const;

    // The file's bytes; AssetError when it cannot be read.
    std::string ReadText() const;
    // The file as JSON; ContentError naming the place when it is not valid JSON.
    Json ReadJson() const;
    // Another asset this one is made from (the picture of a sprite sheet).
    template <class T>
    std::shared_ptr<T> Load(const std::string& id) const;

    ProblemList& Problems() { return _problems; }

private:
    Assets& _assets;
    std::string _id, _file, _subName;
    ProblemList _problems;
};

template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(AssetLoadContext&)>;

struct AssetType {
    std::type_index type;
    std::string cppName;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(AssetLoadContext&)> load;
};

class AssetLoaders {
public:
    template <class T>
    static bool Register(AssetLoader<T> loader, std::vector<std::string> extensions = {}) {
        return Add(AssetType{typeid(T), TypeName<T>(), std::move(extensions),
                             [loader = std::move(loader)](AssetLoadContext& ctx) -> std::shared_ptr<void> {
                                 return loader(ctx);
                             }});
    }
    static const AssetType* Find(std::type_index type);
    // Assets of this type are kept only while something uses them (pictures: a level's go with it);
    // loading one again after that reads it anew. Other assets stay for the life of the catalogue.
    static bool ReleaseWhenUnused(std::type_index type);
    static bool IsReleasedWhenUnused(std::type_index type);
    // The loader whose extension ends the file name (the longest one when several do); null if none.
    static const AssetType* ForFile(std::string_view file);
    // A type given a second loader keeps its first; the validator reports each such conflict.
    static const std::vector<std::string>& Conflicts();

private:
    static bool Add(AssetType type);
};

class Assets {
public:
    // Templates are object trees, so the catalogue belongs to one world and must not outlive it.
    Assets(World& world, std::filesystem::path contentDir);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    World& GetWorld() const { return _world; }
    const std::filesystem::path& ContentDir() const { return _contentDir; }

    // Throws ContentError with the asset's problems.
    template <class T>
    std::shared_ptr<T> Load(const std::string& id) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), id));
    }
    std::shared_ptr<void> LoadErased(std::type_index type, const std::string& id);

    // Whether an asset of the file (any type, any sub-asset) is loaded and still in use.
    bool Holds(const std::string& file) const;

    // "sprites/a.svg" -> the file in the content folder. Throws AssetError for a path that is absolute
    // or climbs out of the folder, so content can never read files elsewhere.
    std::filesystem::path FullPath(const std::string& file) const;
    // The same for any content folder; safe on any thread.
    static std::filesystem::path FullPathIn(const std::filesystem::path& contentDir, const std::string& file);
    // How problems name a file: relative to the content folder when it lies inside it.
    std::string DisplayName(const std::filesystem::path& file) const;

    // Files read and parsed ahead (on a worker, for a scene about to be built), by full path: the
    // next JSON read of one takes its document instead of reading the file. A file that did not parse
    // is not among them, so its read reports the problem as always.
    void AddParsed(std::map<std::filesystem::path, Json> files);
    std::optional<Json> TakeParsed(const std::filesystem::path& file);
    // Those of the list not taken are forgotten (the load that read them is over).
    void ForgetParsed(const std::vector<std::filesystem::path>& files);

private:
    struct Entry {
        std::shared_ptr<void> value;
        std::vector<ContentProblem> problems;
        std::weak_ptr<void> unowned;  // instead of value, for the types released when unused
    };
    Entry Produce(const AssetType* type, std::type_index wanted, const std::string& id,
                  const std::string& file, const std::string& subName);

    World& _world;
    std::filesystem::path _contentDir;
    std::map<std::pair<std::type_index, std::string>, Entry> _cache;
    std::map<std::filesystem::path, Json> _parsed;
    // Assets being loaded, outermost first, to catch cycles. By type and id: a sprite is made from the
    // texture of the same file without referring back to itself.
    std::vector<std::pair<std::type_index, std::string>> _loading;
};

template <class T>
std::shared_ptr<T> AssetLoadContext::Load(const std::string& id) const {
    return _assets.Load<T>(id);
}

}  // namespace engine

#define ENGINE_REGISTER_ASSET_LOADER(Type, Loader, ...)                          \
    [[maybe_unused]] static const bool ENGINE_SCENE_UNIQUE(engineAssetLoader_) = \
        ::engine::AssetLoaders::Register<Type>(Loader, std::vector<std::string>{__VA_ARGS__});
