#include "engine/input/ColliderPointerDispatch.h"

#include "engine/input/ColliderPicking.h"
#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace engine {

void ColliderPointerDispatch::Run(World& world, const Pointer& pointer, const Camera& camera) {
    _data.screenPosition = pointer.Position();
    _data.worldPosition = camera.ScreenToWorld(pointer.Position(), 0.0f);

    if (pointer.DownThisFrame() && !pointer.PressConsumed()) {
        _pressed = HandleOf(PickCollider(world, _data.worldPosition));
        _handlers.clear();
        if (Collider2D* c = _pressed.Get()) {
            _data.pressScreenPosition = _data.screenPosition;
            _handlers = PointerHandlersOn(c->Owner(), false);
            SendPointerEvent(_handlers, PointerEventKind::Down, _data);
        }
    } else if (pointer.Held() && !pointer.UpThisFrame() && _pressed) {
        SendPointerEvent(_handlers, PointerEventKind::Drag, _data);
    }

    if (pointer.UpThisFrame() && !_handlers.empty()) {
        Collider2D* c = _pressed.Get();
        _data.overTarget = c && c->IsActiveAndEnabled() && c->OverlapPoint(_data.worldPosition);
        auto handlers = std::move(_handlers);
        _handlers.clear();
        _pressed.Reset();
        if (c) SendPointerEvent(handlers, PointerEventKind::Up, _data);
        _data.overTarget = true;
    }
}

}  // namespace engine
