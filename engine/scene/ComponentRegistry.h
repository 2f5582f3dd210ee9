#pragma once
// Component types that scene files can name. A component's .cpp registers it once:
//
//   ENGINE_REGISTER_COMPONENT(game::LevelActions::DragToTarget, "DragToTarget")
//
// and the loader creates it from the file through its declared Fields() (a type without Fields()
// has none). The libraries are linked whole-archive, so the static registration always runs.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/HierarchyVersion.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/FieldReading.h"
#include "engine/scene/UniqueName.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type;
    std::string cppName;
    std::unique_ptr<Component> (*create)();
    void (*readFields)(Component&, const Json& fields, JsonReadContext&, const FieldProblemSink&);
    // Template copies: every declared field from one component to another of the same type, then the
    // references of the copy redirected into the copied tree.
    void (*copyFields)(const Component& from, Component& to);
    void (*remapReferences)(Component&, const CopyMap&);
};

namespace detail {
template <class V>
void CopyFieldValue(const V& from, V& to) {
    if constexpr (std::is_copy_assignable_v<V>) {
        to = from;
    } else {
        // Values that cannot be copied directly (reactive values) go through their JSON form.
        JsonReadContext plain;
        JsonCodec<V>::FromJson(JsonCodec<V>::ToJson(from), to, plain);
    }
}
}  // namespace detail

class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        ComponentType info{
            std::string(name),
            typeid(T),
            TypeName<T>(),
            [] {
                auto made = std::make_unique<T>();
                made->template NoteFrameCallbacksOf<T>();
                return std::unique_ptr<Component>(std::move(made));
            },
            // Both write the fields straight into the component, past its setters: what was worked
            // out from them (an interface element's placement) is checked again.
            [](Component& c, const Json& fields, JsonReadContext& ctx, const FieldProblemSink& report) {
                ReadDeclaredFields(static_cast<T&>(c), fields, ctx, report);
                LayoutChanged();
            },
            [](const Component& from, Component& to) {
                if constexpr (HasFields<T>)
                    ForEachFieldDecl<T>([&](const auto& decl) {
                        detail::CopyFieldValue(static_cast<const T&>(from).*(decl.member),
                                               static_cast<T&>(to).*(decl.member));
                    });
                LayoutChanged();
            },
            [](Component& c, const CopyMap& map) {
                if constexpr (HasFields<T>) RefRemap<T>::Apply(static_cast<T&>(c), map);
            },
        };
        return Add(std::move(info));
    }

    // Null when no type has that name, or when two C++ types claim it (see Conflicts).
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // "Name: registered by A and by B" for every name two types claim; the loader refuses those names.
    static std::vector<std::string> Conflicts();
    static bool IsConflicting(std::string_view name);
    // Every registered type, by name (those two types claim included, as first registered).
    static std::vector<const ComponentType*> All();
    // The registered name of a component's type, or its C++ name when it is not registered.
    static std::string NameOf(const Component& component);

private:
    static bool Add(ComponentType info);
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Type, Name)                                  \
    [[maybe_unused]] static const bool ENGINE_SCENE_UNIQUE(engineComponent_) = \
        ::engine::ComponentRegistry::Register<Type>(Name);
