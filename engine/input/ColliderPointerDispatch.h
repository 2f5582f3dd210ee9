#pragma once
// Runs in the ColliderPointer phase: turns the latched pointer into press / drag / release on the
// IPointerHandler components of the object whose collider got the press (see ColliderPicking.h).
// A press that an interface element consumed is left alone.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class World;
class Pointer;
class Camera;
class Collider2D;

class ColliderPointerDispatch {
public:
    void Run(World& world, const Pointer& pointer, const Camera& camera);

    // The collider holding the current press, if any.
    Collider2D* Pressed() const { return _pressed.Get(); }

private:
    // Ends the current press with its release at this world position.
    void Release(glm::vec3 worldPosition);

    Handle<Collider2D> _pressed;
    std::vector<Handle<Component>> _handlers;
    PointerEventData _data;
};

}  // namespace engine
