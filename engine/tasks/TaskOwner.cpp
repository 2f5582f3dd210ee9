/*
 * Pairs a scheduler with the lifetime that ends a task: components, objects and scenes reach the
 * scheduler through their world and bring their own lifetime, while the project variants use one
 * that no scene change ends.
 */
#include "engine/tasks/TaskOwner.h"

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

TaskOwner::TaskOwner(const Component& component)
    : TaskOwner(TaskScheduler::Of(component.GetWorld()), Lifetime(component)) {}

TaskOwner::TaskOwner(const Object& object)
    : TaskOwner(TaskScheduler::Of(object.GetWorld()), Lifetime(object)) {}

TaskOwner::TaskOwner(const Scene& scene) : TaskOwner(TaskScheduler::Of(scene.GetWorld()), Lifetime(scene)) {}

TaskOwner TaskOwner::Project(World& world) {
    return TaskOwner(TaskScheduler::Of(world), Lifetime::Project());
}

TaskOwner TaskOwner::Project(TaskScheduler& scheduler) {
    return TaskOwner(scheduler, Lifetime::Project());
}

// A container offers no world to install a scheduler from, so a missing one throws here.
TaskOwner TaskOwner::Project(Container& container) {
    auto* scheduler = container.TryResolve<TaskScheduler>();
    if (!scheduler)
        throw InvalidOperationException(
            "No task scheduler is installed; call TaskScheduler::Of(world) first");
    return Project(*scheduler);
}

}  // namespace engine
