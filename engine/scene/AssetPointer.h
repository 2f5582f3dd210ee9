#pragma once
// Asset fields held as plain shared pointers (a sound source's clip, an interface image's sprite): in
// a content file they are written like an AssetRef, by the asset's id ("sounds/coins.wav"), or null.
// The pointer does not carry its id, so the ids read are remembered here and written back; an asset
// made in code has none and is written as null.
//
// A header whose Fields() holds such a pointer needs nothing more than its own declarations; the file
// that reads or registers the type includes this one.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/JsonCodec.h"
#include "engine/scene/AssetRef.h"

namespace engine {

namespace detail {
void RememberAssetId(const std::shared_ptr<void>& asset, const std::string& id);
// The id an asset was read by, while it lives.
std::optional<std::string> AssetIdOf(const void* asset);
}  // namespace detail

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json ToJson(const std::shared_ptr<T>& asset) {
        if (!asset) return nullptr;
        std::optional<std::string> id = detail::AssetIdOf(asset.get());
        return id ? Json(*id) : Json(nullptr);
    }
    static void FromJson(const Json& j, std::shared_ptr<T>& asset, JsonReadContext& ctx) {
        AssetRef<T> ref;
        JsonCodec<AssetRef<T>>::FromJson(j, ref, ctx);
        asset = ref.Shared();
        if (asset) detail::RememberAssetId(asset, ref.Id());
    }
};

}  // namespace engine
