#pragma once
// Whether an object or a component is a template's (kept only to be copied) rather than one of a
// running scene: a template file's tree lives in a scene of its own that never goes live, and so does
// a tree built in code to copy from.
namespace engine {
class Component;
class Object;
}  // namespace engine

namespace game::Extensions {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // True when the component's object is a template's (see SceneObjectExtensions::IsTemplate).
    static bool IsTemplate(const engine::Component& component);
};

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // True when the object's scene has not gone live: a template, not an object of a loaded scene.
    static bool IsTemplate(const engine::Object& object);
};

}  // namespace game::Extensions
