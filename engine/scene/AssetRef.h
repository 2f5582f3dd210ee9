#pragma once
// A field that refers to an asset: engine::AssetRef<Sprite>, engine::AssetRef<LevelsData>. In a content
// file it is the asset's id, "sprites/bowl.svg" or "sprites/kitchen.svg#bowl", or null for none; the
// asset is loaded (once, shared) while the file is read, so a missing or broken asset is reported
// with the field that names it.
//
// Code can treat a reference like the shared pointer it holds: it takes one (sprite = LoadSprite(...),
// without an id), hands one on (SetOverrideSprite(pressedSprite)) and compares with one. A reference set
// from code has no id, so it cannot be written back to a content file.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ReadContext.h"

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}  // NOLINT: implicit, as for a shared pointer
    AssetRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}  // NOLINT: implicit
    AssetRef(std::string id, std::shared_ptr<T> asset) : _id(std::move(id)), _asset(std::move(asset)) {}

    const std::string& Id() const { return _id; }
    T* Get() const { return _asset.get(); }
    const std::shared_ptr<T>& Shared() const { return _asset; }
    operator const std::shared_ptr<T>&() const { return _asset; }  // NOLINT: implicit
    explicit operator bool() const { return _asset != nullptr; }
    // An unset reference throws, naming the asset type, instead of reading through null.
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a._asset == b._asset; }

private:
    T& Deref() const {
        if (!_asset) throw InvalidOperationException("No " + ShortTypeName(TypeName<T>()) + " asset is set.");
        return *_asset;
    }

    std::string _id;
    std::shared_ptr<T> _asset;
};

namespace detail {
// "cannot load asset 'x': <the asset's first problem> (and 2 more)"
std::string AssetLoadProblem(const std::string& id, const std::exception& e);
}  // namespace detail

template <class T>
struct JsonCodec<AssetRef<T>> {
    // An asset made in code has no id to write.
    static Json ToJson(const AssetRef<T>& ref) {
        return ref && !ref.Id().empty() ? Json(ref.Id()) : Json(nullptr);
    }
    static void FromJson(const Json& j, AssetRef<T>& ref, JsonReadContext& ctx) {
        if (j.is_null()) {
            ref = {};
            return;
        }
        if (!j.is_string()) detail::ThrowKind("an asset path", j);
        ContentReadContext& content = RequireContentContext(ctx, "asset references");
        std::string id = j.get<std::string>();
        try {
            ref = AssetRef<T>(id, content.GetAssets().template Load<T>(id));
        } catch (const std::exception& e) {
            throw FieldError("", detail::AssetLoadProblem(id, e));
        }
    }
};

}  // namespace engine
