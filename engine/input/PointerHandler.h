#pragma once
// What a component implements to hear the pointer: on an object with a 2D collider (the collider
// dispatch) or on an interface element (the interface dispatch). Press, then a drag every frame while
// the button stays down (moving or not), then release, which always goes back to what got the press.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Component;

struct PointerEventData {
    glm::vec2 screenPosition{0.0f};       // pixels, origin top-left
    glm::vec3 worldPosition{0.0f};        // through the main camera, z = 0
    glm::vec2 pressScreenPosition{0.0f};  // where this press began
    // Release only: the pointer is still over what got the press.
    bool overTarget = true;
    // Release only: a scroll view took the press over (an element inside it should not click).
    bool cancelled = false;
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // An interface element that answers false lets presses through (a button that is not interactable).
    virtual bool IsPointerInteractable() const { return true; }
};

enum class PointerEventKind { Down, Drag, Up };

// The handlers on one object that may hear a press: active, enabled, and interactable when asked.
std::vector<Handle<Component>> PointerHandlersOn(const Object& object, bool interactableOnly);
bool HasPointerHandler(const Object& object, bool interactableOnly);

// Sends one event to the handlers that got the press. Drags reach only those still active and enabled;
// a release reaches every one that is still alive, so a hold never stays stuck on an element that was
// hidden while held. A handler that throws is logged and the others still run.
void SendPointerEvent(const std::vector<Handle<Component>>& handlers, PointerEventKind kind,
                      const PointerEventData& data);

}  // namespace engine
