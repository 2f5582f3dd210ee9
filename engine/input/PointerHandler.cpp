/*
 * Finds the components of an object that can take pointer events, and later delivers events to the
 * list collected at press time. The list holds weak handles, so a component freed in between is
 * skipped. Collecting handlers and asking whether one exists use the same filter, so the two
 * agree.
 */
#include "engine/input/PointerHandler.h"

#include "engine/objects/Object.h"
#include "engine/objects/World.h"

namespace engine {

namespace {

IPointerHandler* AsHandler(Component& c, bool interactableOnly) {
    if (!c.IsActiveAndEnabled() || c.IsDestroyRequested()) return nullptr;
    // IPointerHandler does not derive from Component, so reaching it takes a runtime cast across
    // the object's bases.
    auto* handler = dynamic_cast<IPointerHandler*>(&c);
    if (!handler || (interactableOnly && !handler->IsPointerInteractable())) return nullptr;
    return handler;
}

}  // namespace

std::vector<Handle<Component>> PointerHandlersOn(const Object& object, bool interactableOnly) {
    std::vector<Handle<Component>> out;
    for (const auto& c : object.Components())
        if (AsHandler(*c, interactableOnly)) out.push_back(HandleOf(*c));
    return out;
}

bool HasPointerHandler(const Object& object, bool interactableOnly) {
    for (const auto& c : object.Components())
        if (AsHandler(*c, interactableOnly)) return true;
    return false;
}

void SendPointerEvent(const std::vector<Handle<Component>>& handlers, PointerEventKind kind,
                      const PointerEventData& data) {
    for (const auto& h : handlers) {
        Component* c = h.Get();
        // Checked for each handler in turn, since the callback of an earlier one may have
        // destroyed this component or its object during the same event.
        if (!c || c->IsDestroyRequested() || c->Owner().IsDestroyRequested()) continue;
        if (kind != PointerEventKind::Up && !c->IsActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<IPointerHandler*>(c);
        if (!handler) continue;
        switch (kind) {
            case PointerEventKind::Down:
                c->GetWorld().SafeCall(*c, "OnPointerDown", [&] { handler->OnPointerDown(data); });
                break;
            case PointerEventKind::Drag:
                c->GetWorld().SafeCall(*c, "OnPointerDrag", [&] { handler->OnPointerDrag(data); });
                break;
            case PointerEventKind::Up:
                c->GetWorld().SafeCall(*c, "OnPointerUp", [&] { handler->OnPointerUp(data); });
                break;
        }
    }
}

}  // namespace engine
