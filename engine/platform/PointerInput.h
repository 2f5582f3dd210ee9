#pragma once
// The pointer systems of a world, installed once by the app (and by tests):
//   UiPointer phase:       latch the pointer for the frame (Pointer::BeginFrame), then interface dispatch
//   ColliderPointer phase: collider dispatch
// Backends and input scripts only feed the Pointer (MoveTo / SetButton) in the PlatformEvents phase or
// between frames; they must not latch it themselves. The Pointer and Camera are resolved from the
// project container every frame: nothing happens while no Pointer is bound, and a default camera
// (1280x720, size 5.4) stands in while no Camera is.
#include <memory>

#include "engine/input/ColliderPointerDispatch.h"
#include "engine/ui/UiPointerDispatch.h"

namespace engine {

class World;
class Container;
class Camera;

// The main camera bound in a container, or a default one (1280x720, size 5.4) while none is.
const Camera& CameraOrDefault(Container& container);

struct PointerInput {
    ui::UiPointerDispatch interface;
    ColliderPointerDispatch colliders;
};

std::shared_ptr<PointerInput> InstallPointerInput(World& world);

}  // namespace engine
