/*
 * Hooks pointer dispatch into a world's frame. The UiPointer hook latches the Pointer before
 * interface dispatch, and the ColliderPointer hook uses it without latching again. Both hooks
 * share one PointerInput, which they keep alive along with the caller.
 */
#include "engine/platform/PointerInput.h"

#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"

namespace engine {

const Camera& CameraOrDefault(Container& c) {
    // Static, so the returned reference stays valid after the call.
    static const Camera fallback;
    const Camera* camera = c.TryResolve<Camera>();
    return camera ? *camera : fallback;
}

std::shared_ptr<PointerInput> InstallPointerInput(World& world) {
    auto input = std::make_shared<PointerInput>();
    World* w = &world;
    world.AddHook(FramePhase::UiPointer, [w, input] {
        Pointer* pointer = w->ProjectContainer().TryResolve<Pointer>();
        if (!pointer) return;
        pointer->BeginFrame();
        input->interface.Run(*w, *pointer, CameraOrDefault(w->ProjectContainer()));
    });
    world.AddHook(FramePhase::ColliderPointer, [w, input] {
        Pointer* pointer = w->ProjectContainer().TryResolve<Pointer>();
        if (!pointer) return;
        input->colliders.Run(*w, *pointer, CameraOrDefault(w->ProjectContainer()));
    });
    return input;
}

}  // namespace engine
