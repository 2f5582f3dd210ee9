#pragma once
// A frame-loop system that exists once per world (the task scheduler, the tween runner): made on first
// use with T(World&), bound in the project container, and ended with it when the world goes away.
#include <memory>

#include "engine/objects/World.h"

namespace engine {

template <class T>
T& WorldSystem(World& world) {
    Container& container = world.ProjectContainer();
    if (T* existing = container.TryResolve<T>()) return *existing;
    auto system = std::make_shared<T>(world);
    container.BindInstance<T>(system);
    return *system;
}

}  // namespace engine
