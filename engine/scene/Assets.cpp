/*
 * Finds the loader for an asset type, runs it on a file in the content folder and shares the
 * result by type and id. LoadErased normalises the id, looks in the cache and calls Produce on a
 * miss; Produce runs the loader with a load context, through which it can load further assets, so
 * these calls nest. Apart from a cycle, Produce returns failures as cache entries, and LoadErased
 * throws them. The loader tables serve the whole program, while the cache, the parsed documents
 * and the loading stack belong to one catalogue.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/objects/World.h"
#include "engine/scene/ReadContext.h"

namespace engine {
namespace {

// Built on first use, because loaders register from static initialisers, which run in no fixed
// order across files.
std::unordered_map<std::type_index, AssetType>& LoaderTable() {
    static std::unordered_map<std::type_index, AssetType> table;
    return table;
}

std::vector<std::string>& LoaderConflicts() {
    static std::vector<std::string> conflicts;
    return conflicts;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// RAII entry on the stack of ids being loaded.
class LoadingGuard {
public:
    using Stack = std::vector<std::pair<std::type_index, std::string>>;
    LoadingGuard(Stack& stack, std::type_index type, std::string id) : _stack(stack) {
        _stack.emplace_back(type, std::move(id));
    }
    // Runs when a loader throws as well, so a failed load does not stay on the stack and look like
    // a cycle later.
    ~LoadingGuard() { _stack.pop_back(); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    Stack& _stack;
};

// "a/./b.png" -> "a/b.png"; refuses what could read outside the content folder.
std::string NormalFile(const std::string& file) {
    if (file.empty()) throw AssetError("an asset path cannot be empty");
    if (file.find('\\') != std::string::npos) throw AssetError("asset paths use '/' between folders");
    std::filesystem::path relative(file);
    if (relative.is_absolute() || relative.has_root_name())
        throw AssetError("asset paths are relative to the content folder");
    // Folding comes before the ".." test: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused.
    std::filesystem::path normal = relative.lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..")
        throw AssetError("asset paths stay inside the content folder");
    return normal.generic_string();
}

}  // namespace

// --- loader registry ---

bool AssetLoaders::Add(AssetType type) {
    // Copied first, since the record is moved into emplace and may be empty by the time a conflict
    // is reported.
    std::string name = type.cppName;
    auto [it, added] = LoaderTable().emplace(type.type, std::move(type));
    if (!added) LoaderConflicts().push_back(name + ": more than one asset loader is registered");
    return added;
}

namespace {
std::set<std::type_index>& ReleasedTypes() {
    static std::set<std::type_index> types;
    return types;
}
}  // namespace

bool AssetLoaders::ReleaseWhenUnused(std::type_index type) {
    return ReleasedTypes().insert(type).second;
}

bool AssetLoaders::IsReleasedWhenUnused(std::type_index type) {
    return ReleasedTypes().contains(type);
}

const std::vector<std::string>& AssetLoaders::Conflicts() {
    return LoaderConflicts();
}

const AssetType* AssetLoaders::Find(std::type_index type) {
    auto it = LoaderTable().find(type);
    return it == LoaderTable().end() ? nullptr : &it->second;
}

const AssetType* AssetLoaders::ForFile(std::string_view file) {
    const AssetType* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [type, info] : LoaderTable())
        for (const auto& ext : info.extensions)
            if (ext.size() > bestLength && EndsWith(file, ext)) {
                best = &info;
                bestLength = ext.size();
            }
    return best;
}

// --- load context ---

AssetLoadContext::AssetLoadContext(Assets& assets, std::string id, std::string file, std::string subName)
    : _assets(assets),
      _id(std::move(id)),
      _file(file),
      _subName(std::move(subName)),
      _problems(std::move(file)) {}

std::filesystem::path AssetLoadContext::FullPath() const {
    return _assets.FullPath(_file);
}

World& AssetLoadContext::GetWorld() const {
    return _assets.GetWorld();
}

std::string AssetLoadContext::ReadText() const {
    // Binary mode keeps the bytes as they are, without line ending translation.
    std::ifstream in(FullPath(), std::ios::binary);
    if (!in) throw AssetError("cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssetError("cannot read the file");
    return text.str();
}

Json AssetLoadContext::ReadJson() const {
    // A parsed document is used up by this read; a second read of the same file goes to disk. The
    // lookup is by exact path, so AddParsed needs keys in the form FullPath gives.
    if (std::optional<Json> parsed = _assets.TakeParsed(FullPath())) return std::move(*parsed);
    return ParseContentJson(ReadText(), _file);
}

// --- catalogue ---

Assets::Assets(World& world, std::filesystem::path contentDir)
    : _world(world), _contentDir(std::move(contentDir)) {}

Assets::~Assets() = default;

std::filesystem::path Assets::FullPath(const std::string& file) const {
    return FullPathIn(_contentDir, file);
}

std::filesystem::path Assets::FullPathIn(const std::filesystem::path& contentDir, const std::string& file) {
    return contentDir / NormalFile(file);
}

void Assets::AddParsed(std::map<std::filesystem::path, Json> files) {
    // merge does not overwrite: a document already waiting for the same path stays.
    _parsed.merge(files);
}

std::optional<Json> Assets::TakeParsed(const std::filesystem::path& file) {
    auto it = _parsed.find(file);
    if (it == _parsed.end()) return std::nullopt;
    Json json = std::move(it->second);
    _parsed.erase(it);
    return json;
}

void Assets::ForgetParsed(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files)
        _parsed.erase(file);
}

bool Assets::Holds(const std::string& file) const {
    std::string normal;
    try {
        normal = NormalFile(file);
    } catch (const AssetError&) {
        return false;
    }
    for (const auto& [key, entry] : _cache) {
        const std::string& id = key.second;
        // A remembered failure counts as held too. For types released when unused, value is null
        // and the weak pointer decides.
        const bool inUse = entry.value || !entry.problems.empty() || !entry.unowned.expired();
        // The id must end after the file name or go on with '#': "a.svg" matches "a.svg#bowl" but
        // not "a.svgz".
        if (inUse && id.size() >= normal.size() && id.compare(0, normal.size(), normal) == 0 &&
            (id.size() == normal.size() || id[normal.size()] == '#'))
            return true;
    }
    return false;
}

std::string Assets::DisplayName(const std::filesystem::path& file) const {
    std::filesystem::path relative =
        file.lexically_normal().lexically_relative(_contentDir.lexically_normal());
    // An empty result means no relative path exists, such as between different roots; the full
    // path is shown then.
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return relative.generic_string();
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& id) {
    size_t hash = id.find('#');
    std::string file = id.substr(0, hash);
    std::string subName = hash == std::string::npos ? std::string() : id.substr(hash + 1);
    try {
        file = NormalFile(file);
    } catch (const AssetError& e) {
        throw ContentError(id, e.what());
    }
    // The normalised file goes into the key, so "sprites/./kitchen.svg#bowl" and
    // "sprites/kitchen.svg#bowl" share one entry.
    std::string key = hash == std::string::npos ? file : file + "#" + subName;

    auto cached = _cache.find({type, key});
    std::shared_ptr<void> inUse;
    // Neither a value nor problems marks an entry of a type released when unused. Locking gives a
    // strong pointer that holds the asset until it is returned.
    if (cached != _cache.end() && !cached->second.value && cached->second.problems.empty()) {
        inUse = cached->second.unowned.lock();
        if (!inUse) {
            _cache.erase(cached);  // nothing used it any more: it was let go, and is read anew
            cached = _cache.end();
        }
    }
    if (cached == _cache.end()) {
        Entry entry = Produce(AssetLoaders::Find(type), type, key, file, subName);
        if (entry.value && AssetLoaders::IsReleasedWhenUnused(type)) {
            // The strong pointer moves to the local before the entry keeps its weak one; otherwise
            // the new asset would be freed before the caller got it.
            inUse = std::move(entry.value);
            entry.unowned = inUse;
            entry.value = nullptr;
        }
        cached = _cache.insert_or_assign({type, key}, std::move(entry)).first;
    }
    // Serves fresh and remembered failures alike, so both give the same problems.
    if (!cached->second.problems.empty()) throw ContentError(cached->second.problems);
    return inUse ? inUse : cached->second.value;
}

Assets::Entry Assets::Produce(const AssetType* loader, std::type_index wanted, const std::string& id,
                              const std::string& file, const std::string& subName) {
    Entry entry;
    ProblemList problems(file);
    if (!loader) {
        problems.Add("no loader is registered for assets of type " + Demangle(wanted.name()));
        return {nullptr, problems.Problems(), {}};
    }
    // With a.json loading b.json and b.json loading a.json again, the message reads "a.json ->
    // b.json -> a.json".
    if (std::find(_loading.begin(), _loading.end(), std::pair{wanted, id}) != _loading.end()) {
        std::string chain;
        for (const auto& step : _loading)
            chain += step.second + " -> ";
        problems.Add("the asset refers back to itself: " + chain + id);
        // Not cached: the outer load of the same id reports its own outcome.
        throw ContentError(problems.Problems());
    }
    std::error_code ec;
    // The error_code overload does not throw for a path that cannot be examined; it counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(FullPath(file), ec)) {
        problems.Add("no such file in the content folder");
        return {nullptr, problems.Problems(), {}};
    }

    // Pushed after the cycle check, which would otherwise find this very load.
    LoadingGuard guard(_loading, wanted, id);
    AssetLoadContext ctx(*this, id, file, subName);
    try {
        entry.value = loader->load(ctx);
    } catch (const ContentError& e) {
        ctx.Problems().Append(e.Problems());
    } catch (const FieldError& e) {
        ctx.Problems().Add({}, {}, e.Path(), e.Problem());
    } catch (const std::exception& e) {
        ctx.Problems().Add(e.what());
    }
    // A null result has to become a problem, since LoadErased would take an entry with neither
    // value nor problems for a released asset.
    if (ctx.Problems().Empty() && !entry.value) ctx.Problems().Add("the loader gave no asset");
    // Problems the loader added itself fail the load even if it returned an asset, which is
    // dropped here.
    if (!ctx.Problems().Empty()) entry = {nullptr, ctx.Problems().Problems(), {}};
    return entry;
}

}  // namespace engine
