#pragma once
// References in content files: a field of type Handle<T> names its target by path in the file.
//
//   "Table/Bowl"                                              the object (Handle<Object>), or the
//                                                             first component on it that is a T
//   {"object": "Table/Bowl", "component": "DragToTarget"}     the first component registered under
//                                                             that name (it must be a T)
//   {"object": "Table/Bowl", "component": "Sfx", "index": 1}  the second one of them
//   {"object": "Table/Bowl", "index": 1}                      the second component that is a T
//   null                                                      no target
//
// T may be an interface: Handle<IDraggable> takes any component that implements it.
#include <functional>
#include <string>

#include "engine/core/JsonCodec.h"
#include "engine/objects/Object.h"
#include "engine/scene/ReadContext.h"

namespace engine {

namespace detail {

struct ReferenceText {
    std::string object;
    std::string component;  // registered type name; empty for "any component that is a T"
    size_t index = 0;
    bool objectForm = false;
};

ReferenceText ParseReference(const Json& j);
// The index-th component on the object that the reference names and that accept() takes;
// throws a FieldError naming what is missing.
Component& FindReferencedComponent(Object& object, const ReferenceText& ref, const std::string& wantedType,
                                   const std::function<bool(Component&)>& accept);
Json ComponentReferenceJson(Component& component);

}  // namespace detail

template <class T>
struct JsonCodec<Handle<T>> {
    static Json ToJson(const Handle<T>& handle) {
        T* target = handle.Get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return target->Path();
        } else {
            auto* component = dynamic_cast<Component*>(target);
            return component ? detail::ComponentReferenceJson(*component) : Json(nullptr);
        }
    }

    static void FromJson(const Json& j, Handle<T>& handle, JsonReadContext& ctx) {
        if (j.is_null()) {
            handle.Reset();
            return;
        }
        ContentReadContext& content = RequireContentContext(ctx, "references to objects");
        detail::ReferenceText ref = detail::ParseReference(j);
        Object& object = content.FindObject(ref.object);
        if constexpr (std::is_same_v<T, Object>) {
            if (ref.objectForm && (!ref.component.empty() || ref.index != 0))
                throw FieldError("", "this field refers to an object; it takes no component");
            handle = HandleOf(&object);
        } else {
            // Handle<Component> takes any component (a behaviour to switch on and off).
            auto accept = [](Component& c) {
                if constexpr (std::is_base_of_v<T, Component>)
                    return true;
                else
                    return dynamic_cast<T*>(&c) != nullptr;
            };
            Component& component =
                detail::FindReferencedComponent(object, ref, ShortTypeName(TypeName<T>()), accept);
            handle = Handle<T>(component, dynamic_cast<T*>(&component));
        }
    }
};

}  // namespace engine
