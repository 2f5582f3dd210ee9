#pragma once
// Templates: object trees made to be copied (pooled coins, sound players, pieces of a dish).
//
// A template is a file ("templates/Coin.template.json", loaded once as an asset) or an object of the
// scene itself. Instantiating one makes a deep copy: every object, every component with its declared
// fields, active flags and enabled flags. References inside the copy that pointed into the original
// tree point into the copy; references to anything outside it stay. The copy is injected as a whole
// (World::Batch) and then runs its lifecycle like any scene object.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"
#include "engine/scene/CopyMap.h"

namespace engine {

// A template file's tree, kept in a scene of its own that never goes live.
class Template {
public:
    explicit Template(std::unique_ptr<Scene> holder);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const Object& Root() const;

private:
    std::unique_ptr<Scene> _holder;
};

// Copies original and its subtree under parent (at the root of scene when parent is null), placed at a
// world position and world rotation (Euler degrees). Only registered component types can be copied:
// anything else throws InvalidOperationException before the scene is touched.
Object& Instantiate(const Object& original, Scene& scene, Object* parent, glm::vec3 position,
                    glm::vec3 eulerDegrees);

// The untyped part of TemplateRef.
class TemplateSource {
public:
    TemplateSource() = default;
    static TemplateSource FromAsset(std::string id, std::shared_ptr<Template> asset);
    static TemplateSource FromObject(const Object& original);

    bool IsSet() const { return _asset || _object.LifeBlock(); }
    // The tree that is copied; null when unset or when the scene object has been destroyed.
    const Object* Original() const;
    const std::string& AssetId() const { return _id; }

    // Throws InvalidOperationException when unset, DeadHandleError when the object is gone.
    Object& Spawn(Scene& scene, Object* parent, glm::vec3 position, glm::vec3 eulerDegrees) const;

    // A copied reference to a template object inside the copied tree follows the copy.
    void RemapReferences(const CopyMap& map);

private:
    std::shared_ptr<Template> _asset;
    std::string _id;
    Handle<Object> _object;
};

// A template reference field. TemplateRef<> gives the copy's root object; TemplateRef<C> names the
// C component on the template's root (checked when the file is read) and gives the copy's C.
template <class C = void>
class TemplateRef : public TemplateSource {
public:
    using Result = std::conditional_t<std::is_void_v<C>, Object, C>;

    TemplateRef() = default;
    explicit TemplateRef(TemplateSource source) : TemplateSource(std::move(source)) {}

    Result& Instantiate(Object& parent, glm::vec3 position = {}, glm::vec3 eulerDegrees = {}) const {
        return Pick(Spawn(parent.GetScene(), &parent, position, eulerDegrees));
    }
    Result& Instantiate(Scene& scene, glm::vec3 position = {}, glm::vec3 eulerDegrees = {}) const {
        return Pick(Spawn(scene, nullptr, position, eulerDegrees));
    }

private:
    static Result& Pick(Object& copy) {
        if constexpr (std::is_void_v<C>) {
            return copy;
        } else {
            C* component = copy.GetComponent<C>();
            if (!component)
                throw InvalidOperationException("The copy of '" + copy.Name() + "' has no " +
                                                ShortTypeName(TypeName<C>()) + " on its root.");
            return *component;
        }
    }
};

namespace detail {
// Text: a template file's id; {"object": "Pool/Coin"}: an object of the file being read.
TemplateSource ReadTemplateSource(const Json& j, JsonReadContext& ctx);
Json TemplateSourceJson(const TemplateSource& source);
}  // namespace detail

template <class C>
struct JsonCodec<TemplateRef<C>> {
    static Json ToJson(const TemplateRef<C>& ref) { return detail::TemplateSourceJson(ref); }
    static void FromJson(const Json& j, TemplateRef<C>& ref, JsonReadContext& ctx) {
        TemplateSource source = detail::ReadTemplateSource(j, ctx);
        if constexpr (!std::is_void_v<C>) {
            const Object* original = source.Original();
            if (original && !original->GetComponent<C>())
                throw FieldError("", "the template '" + original->Name() + "' has no component of type " +
                                         ShortTypeName(TypeName<C>()) + " on its root object");
        }
        ref = TemplateRef<C>(std::move(source));
    }
};

template <class C>
struct RefRemap<TemplateRef<C>> {
    static void Apply(TemplateRef<C>& ref, const CopyMap& map) { ref.RemapReferences(map); }
};

}  // namespace engine
