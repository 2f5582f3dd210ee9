#pragma once
// Runs in the UiPointer phase, before the colliders. A press goes to the topmost interface element
// under the pointer that catches it (a Graphic with raycastTarget: last in hierarchy order within the
// highest canvas sorting layer and order), then up its parents to the first object with an interactable
// IPointerHandler (a button, a hold button, a scroll view). That object's handlers get press, a drag
// every held frame and the release (with overTarget telling whether the pointer is still over it), and
// the press is marked consumed so the colliders do not see it. A press on an element with no
// interactable handler (a plain panel image) is not consumed.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandler.h"

namespace engine {
class World;
class Pointer;
class Camera;
class Object;
}  // namespace engine

namespace engine::ui {

class ScrollView;

// The topmost element that catches the pointer at a screen point; null when none.
Object* RaycastInterface(const World& world, glm::vec2 screen);

class UiPointerDispatch {
public:
    void Run(World& world, Pointer& pointer, const Camera& camera);

    // The element holding the current press, if any.
    Object* Pressed() const { return _pressed.Get(); }

private:
    void HandOverToScroll();
    // Ends the current press with its release at this screen position.
    void Release(World& world, glm::vec2 screenPosition);

    Handle<Object> _pressed;
    Handle<ScrollView> _scroll;  // the scroll view around the pressed element, which may take a drag over
    std::vector<Handle<Component>> _handlers;
    PointerEventData _data;
};

}  // namespace engine::ui
