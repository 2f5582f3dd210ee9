#pragma once
// How long something lives: the whole project, a scene, an object or a component. Tasks and
// cancellation tokens read it to know when their owner is gone. Holds no strong reference: once the
// target is freed (or asked to be destroyed) the lifetime reads as ended.
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class Object;
class Scene;

class Lifetime {
public:
    enum class Kind { Project, Scene, Object, Component };

    static Lifetime Project() { return Lifetime(); }
    Lifetime(const Scene& scene);
    Lifetime(const Object& object);
    Lifetime(const Component& component);

    Kind GetKind() const { return _kind; }
    // Freed, or being destroyed (Destroy on it, its object or a parent, or its scene torn down).
    bool Ended() const;
    // The scene it belongs to now (a moved object follows its new scene); null for the project or once ended.
    const Scene* CurrentScene() const;
    // "component Mixer on 'Level/Bowl'", for logs.
    std::string Describe() const;

private:
    Lifetime() = default;

    Kind _kind = Kind::Project;
    std::shared_ptr<Liveness> _life;
    const void* _target = nullptr;
};

}  // namespace engine
