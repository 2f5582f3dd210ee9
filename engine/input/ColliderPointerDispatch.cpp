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

    // A press that began while an earlier one was still held (released and pressed again between two
    // frames) ends that one first, where it was let go, so an item never stays held without a finger.
    if (pointer.DownThisFrame() && !_handlers.empty()) {
        const glm::vec2 now = _data.screenPosition;
        _data.screenPosition = pointer.ReleasePosition();
        Release(camera.ScreenToWorld(pointer.ReleasePosition(), 0.0f));
        _data.screenPosition = now;
        _data.worldPosition = camera.ScreenToWorld(now, 0.0f);
    }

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

    if (pointer.UpThisFrame() && !_handlers.empty()) Release(_data.worldPosition);
}

void ColliderPointerDispatch::Release(glm::vec3 worldPosition) {
    _data.worldPosition = worldPosition;
    Collider2D* c = _pressed.Get();
    _data.overTarget = c && c->IsActiveAndEnabled() && c->OverlapPoint(worldPosition);
    auto handlers = std::move(_handlers);
    _handlers.clear();
    _pressed.Reset();
    if (c) SendPointerEvent(handlers, PointerEventKind::Up, _data);
    _data.overTarget = true;
}

}  // namespace engine
