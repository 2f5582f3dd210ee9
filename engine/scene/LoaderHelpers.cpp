/*
 * Checks and file name handling shared by loaders.
 */
#include "engine/scene/LoaderHelpers.h"

#include <filesystem>

namespace engine {

void RequireWholeFile(const AssetLoadContext& ctx, std::string_view what) {
    if (!ctx.SubName().empty())
        throw AssetError("the file holds one " + std::string(what) + ": '#" + ctx.SubName() +
                         "' names nothing in it");
}

std::string AssetFileStem(const std::string& file, std::string_view ending) {
    std::string name = std::filesystem::path(file).filename().string();
    // A name that is nothing but the ending stays whole: ".material.json" with that same ending is
    // returned unchanged, not as an empty stem.
    if (name.size() > ending.size() && name.ends_with(ending)) name.resize(name.size() - ending.size());
    return name;
}

}  // namespace engine
