#pragma once
// Small helpers for asset loaders.
#include <string>
#include <string_view>

#include "engine/scene/Assets.h"
#include "engine/scene/FieldReading.h"
#include "engine/scene/ReadContext.h"

namespace engine {

// For files that hold a JSON record (sprite sheets, materials, animators): reads it strictly through
// its Fields() and reports every bad field into the load's problems. True when every field was clean.
template <class T>
bool ReadAssetRecord(AssetLoadContext& ctx, const Json& json, T& record) {
    ContentReadContext rc(ctx.GetAssets());
    bool clean = true;
    ReadDeclaredFields(record, json, rc, [&](const std::string& field, const std::string& problem) {
        ctx.Problems().Add({}, {}, field, problem);
        clean = false;
    });
    return clean;
}

// For files that hold one asset: "pop.wav#loud" would silently be the whole file, so it is refused.
void RequireWholeFile(const AssetLoadContext& ctx, std::string_view what);

// The file's name without its folder and without the given ending ("Reveal" for
// "materials/Reveal.material.json" and ".material.json").
std::string AssetFileStem(const std::string& file, std::string_view ending);

}  // namespace engine
