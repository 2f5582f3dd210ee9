#pragma once
// Copying an object tree (templates) and pointing the copy's references at the copy.
//
// CopyMap pairs each original object and component with its copy. RefRemap<V> walks a field value
// and redirects every handle whose target was copied; handles to anything outside the copied tree
// stay as they are. Plain values have nothing to redirect; a new value kind that holds handles
// specialises RefRemap.
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {

class CopyMap {
public:
    // Keys are most-derived addresses, so a handle through an interface finds its component too.
    template <class T>
    void Add(const T& original, Trackable& copy) {
        _copies[dynamic_cast<const void*>(&original)] = &copy;
    }
    template <class T>
    Trackable* Find(const T* original) const {
        auto it = _copies.find(dynamic_cast<const void*>(original));
        return it == _copies.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const void*, Trackable*> _copies;
};

template <class V, class Enable = void>
struct RefRemap {
    static void Apply(V&, const CopyMap&) {}
};

template <class T>
struct RefRemap<Handle<T>> {
    static_assert(std::is_polymorphic_v<T>, "handles in fields point at objects, components or interfaces");
    static void Apply(Handle<T>& handle, const CopyMap& map) {
        T* target = handle.Get();
        if (!target) return;
        if (Trackable* copy = map.Find(target)) handle = Handle<T>(*copy, dynamic_cast<T*>(copy));
    }
};

template <class V>
struct RefRemap<std::vector<V>> {
    static void Apply(std::vector<V>& list, const CopyMap& map) {
        for (auto& item : list)
            RefRemap<V>::Apply(item, map);
    }
};

template <>
struct RefRemap<std::vector<bool>> {
    static void Apply(std::vector<bool>&, const CopyMap&) {}
};

template <class K, class V>
struct RefRemap<std::map<K, V>> {
    static void Apply(std::map<K, V>& values, const CopyMap& map) {
        for (auto& [key, value] : values)
            RefRemap<V>::Apply(value, map);
    }
};

template <class V>
struct RefRemap<std::optional<V>> {
    static void Apply(std::optional<V>& value, const CopyMap& map) {
        if (value) RefRemap<V>::Apply(*value, map);
    }
};

// Records inside component fields (lists of step groups and the like).
template <HasFields R>
struct RefRemap<R> {
    static void Apply(R& record, const CopyMap& map) {
        ForEachField(record, [&](std::string_view, auto& value) {
            RefRemap<std::decay_t<decltype(value)>>::Apply(value, map);
        });
    }
};

}  // namespace engine
