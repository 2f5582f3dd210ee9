#pragma once
// Whom a started task belongs to. A task owned by a component, an object or a scene ends (its frame is
// freed, nothing after its current wait runs) when that owner is destroyed or its scene is replaced;
// a project task lives as long as the world. Game code names the owner when it starts a task:
//   StartTask(*this, FlyCoin(...));                       // this component
//   StartTask(TaskOwner::Project(GetWorld()), SaveLater());  // outlives the scene
#include <string>

#include "engine/tasks/Lifetime.h"

namespace engine {

class Component;
class Container;
class Object;
class Scene;
class TaskScheduler;
class World;

class TaskOwner {
public:
    TaskOwner(const Component& component);
    TaskOwner(const Object& object);
    TaskOwner(const Scene& scene);
    static TaskOwner Project(World& world);
    static TaskOwner Project(TaskScheduler& scheduler);
    // For plain services that only see a container: the scheduler must be installed
    // (TaskScheduler::Of(world) does it; the frame loop's set-up calls it first).
    static TaskOwner Project(Container& container);

    TaskScheduler& Scheduler() const { return *_scheduler; }
    const Lifetime& GetLifetime() const { return _lifetime; }

private:
    TaskOwner(TaskScheduler& scheduler, Lifetime lifetime)
        : _scheduler(&scheduler), _lifetime(std::move(lifetime)) {}

    TaskScheduler* _scheduler;
    Lifetime _lifetime;
};

}  // namespace engine
