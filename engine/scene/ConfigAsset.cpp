/*
 * Keeps the table from configuration type names to C++ types, and reads the files that use those
 * names. AddName fills the table; TypeOfFile looks up the name a file declares, while ReadFile
 * compares it with the name its caller expects and passes the fields to that caller's reader.
 * TypeOfFile throws what it finds, whereas ReadFile leaves its findings in the context's problem
 * list.
 */
#include "engine/scene/ConfigAsset.h"

#include <map>

#include "engine/scene/ReadContext.h"

namespace engine {
namespace {

std::map<std::string, std::type_index, std::less<>>& Names() {
    static std::map<std::string, std::type_index, std::less<>> names;
    return names;
}

// "type" of a configuration file; empty with a problem added when it has none.
std::string DeclaredType(const Json& file, ProblemList& problems) {
    if (!file.is_object()) {
        problems.Add("a configuration file is an object: {\"type\": \"...\", \"fields\": {...}}");
        return {};
    }
    auto it = file.find("type");
    if (it == file.end() || !it->is_string()) {
        problems.Add({}, {}, "type", "a configuration file names its type (a text)");
        return {};
    }
    return it->get<std::string>();
}

std::vector<std::string>& NameConflicts() {
    static std::vector<std::string> conflicts;
    return conflicts;
}

}  // namespace

// True also when the same type claims its name again. For a second type emplace leaves the first
// entry in place, and the false returned makes Register skip that type's loader.
bool ConfigAssets::AddName(const std::string& name, std::type_index type) {
    auto [it, added] = Names().emplace(name, type);
    if (added || it->second == type) return true;
    NameConflicts().push_back(name + ": registered by " + Demangle(it->second.name()) + " and by " +
                              Demangle(type.name()));
    return false;
}

const std::vector<std::string>& ConfigAssets::Conflicts() {
    return NameConflicts();
}

std::optional<std::type_index> ConfigAssets::Find(std::string_view name) {
    auto it = Names().find(name);
    if (it == Names().end()) return std::nullopt;
    return it->second;
}

std::type_index ConfigAssets::TypeOfFile(const Assets& assets, const std::string& file) {
    AssetLoadContext ctx(const_cast<Assets&>(assets), file, file, {});
    Json j;
    try {
        j = ctx.ReadJson();
    } catch (const AssetError& e) {
        throw ContentError(file, e.what());
    }
    std::string name = DeclaredType(j, ctx.Problems());
    // Thrown before the lookup, so a file without a type is not also reported as having an unknown
    // one.
    ctx.Problems().ThrowIfAny();
    auto type = Find(name);
    if (!type)
        throw ContentError(
            std::vector<ContentProblem>{{file, {}, {}, "type", "unknown configuration type '" + name + "'"}});
    return *type;
}

void ConfigAssets::ReadFile(AssetLoadContext& ctx, const std::string& typeName,
                            const ConfigFieldReader& readFields) {
    Json file = ctx.ReadJson();
    ProblemList& problems = ctx.Problems();
    std::string declared = DeclaredType(file, problems);
    if (declared.empty()) return;
    if (declared != typeName) {
        problems.Add({}, {}, "type", "this file holds a " + declared + ", not a " + typeName);
        return;
    }
    // The file is an object here: for anything else DeclaredType gave an empty name. Unknown keys
    // are reported without stopping, so the fields are still read.
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            problems.Add({}, {}, it.key(), "unknown key (a configuration file has type and fields)");
    // Read even without "fields": required fields must be reported missing.
    static const Json noFields = Json::object();
    auto fields = file.find("fields");
    ContentReadContext rc(ctx.GetAssets());
    readFields(
        fields != file.end() ? *fields : noFields, rc,
        [&](const std::string& field, const std::string& problem) { problems.Add({}, {}, field, problem); });
}

}  // namespace engine
