/*
 * Turns a reference in content JSON into a component, and a component back into such JSON. Reading
 * takes two steps: ParseReference checks the shape and fills a ReferenceText, then
 * FindReferencedComponent walks the object's components and picks one by name, type and index. A
 * reference that matches no component ends in a FieldError with an empty path, because the fault
 * lies with the value as a whole.
 */
#include "engine/scene/HandleCodec.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine::detail {

ReferenceText ParseReference(const Json& j) {
    ReferenceText ref;
    if (j.is_string()) {
        ref.object = j.get<std::string>();
        return ref;
    }
    if (!j.is_object())
        throw FieldError(
            "", "expected a reference (an object path, or {\"object\": ..., \"component\": ...}), got " +
                    JsonKindName(j));
    ref.objectForm = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "object") {
            if (!it->is_string()) ThrowKind("an object path", *it);
            ref.object = it->get<std::string>();
        } else if (key == "component") {
            if (!it->is_string()) ThrowKind("a component type name", *it);
            ref.component = it->get<std::string>();
        } else if (key == "index") {
            if (!it->is_number_unsigned()) ThrowKind("a whole number from 0", *it);
            ref.index = it->get<size_t>();
        } else {
            throw FieldError("",
                             "unknown key '" + key + "' in a reference (expected object, component, index)");
        }
    }
    if (ref.object.empty()) throw FieldError("", "a reference needs \"object\": the path of an object");
    return ref;
}

Component& FindReferencedComponent(Object& object, const ReferenceText& ref, const std::string& wantedType,
                                   const std::function<bool(Component&)>& accept) {
    const ComponentType* named = nullptr;
    if (!ref.component.empty()) {
        named = ComponentRegistry::Find(ref.component);
        if (!named) throw FieldError("", "unknown component type '" + ref.component + "'");
    }
    size_t seen = 0;
    for (const auto& owned : object.Components()) {
        Component& c = *owned;
        if (named && std::type_index(typeid(c)) != named->type) continue;
        if (!named && !accept(c)) continue;
        // Counts only candidates that passed the filters above. With components Sfx, Drag, Sfx,
        // the name Sfx and index 1, the first Sfx raises seen to 1 and is skipped, Drag is
        // filtered out, and the second Sfx is taken.
        if (seen++ != ref.index) continue;
        // Matters for the named form only: testing the type after the index gives a component of
        // the wrong type its own message instead of reporting it as absent.
        if (!accept(c))
            throw FieldError(
                "", "component '" + ref.component + "' on '" + ref.object + "' is not of type " + wantedType);
        return c;
    }
    std::string what = named ? "component '" + ref.component + "'" : "component of type " + wantedType;
    if (ref.index == 0) throw FieldError("", "'" + ref.object + "' has no " + what);
    throw FieldError("", "index " + std::to_string(ref.index) + " is past the end: '" + ref.object +
                             "' has " + std::to_string(seen) + " " + what);
}

// The index counts earlier components of exactly the same type, as the named search in
// FindReferencedComponent does, so the two agree. Index 0 is left out because ReferenceText starts
// with it.
Json ComponentReferenceJson(Component& component) {
    Object& owner = component.Owner();
    size_t index = 0;
    for (const auto& owned : owner.Components()) {
        const Component& c = *owned;
        if (&c == &component) break;
        if (typeid(c) == typeid(component)) ++index;
    }
    Json j{{"object", owner.Path()}, {"component", ComponentRegistry::NameOf(component)}};
    if (index > 0) j["index"] = index;
    return j;
}

}  // namespace engine::detail
