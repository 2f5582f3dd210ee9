/*
 * Turns the pointer's state for a frame into Down, Drag and Up events for interface objects. Run
 * finds the target of a new press through RaycastInterface and PointerTargetFrom, then keeps its
 * handlers in _handlers until Release; an empty list means no press is in progress. If the drag
 * goes far enough inside a scroll view, HandOverToScroll cancels the press on the element and
 * starts one on the view. The same _data travels through the whole press, so its fields must be
 * right before each send.
 */
#include "engine/ui/UiPointerDispatch.h"

#include <glm/geometric.hpp>
#include <tuple>

#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Object* RaycastInterface(const World& world, glm::vec2 screen) {
    Object* best = nullptr;
    std::tuple<int, int, size_t> bestRank{0, 0, 0};
    size_t index = 0;
    auto visit = [&](const Object& o) {
        ++index;
        for (Graphic* g : o.GetComponents<Graphic>()) {
            if (!g->Raycast(screen)) continue;
            // Tuples compare from left to right: sorting layer, then order, then visiting index.
            // The index runs on through both scenes, so on a tie the object visited later wins,
            // and persistent objects beat those of the active scene.
            std::tuple<int, int, size_t> rank{static_cast<int>(g->GetSortingLayer()), g->GetSortingOrder(),
                                              index};
            if (!best || rank > bestRank) {
                best = const_cast<Object*>(&o);
                bestRank = rank;
            }
            // The first graphic that catches the point stands for its object, so later ones on the
            // same object are not ranked.
            break;
        }
        return true;
    };
    world.ActiveScene().VisitObjects(false, visit);
    world.PersistentScene().VisitObjects(false, visit);
    return best;
}

namespace {

Object* PointerTargetFrom(Object* hit) {
    for (Object* o = hit; o; o = o->Parent())
        if (HasPointerHandler(*o, true)) return o;
    return nullptr;
}

ScrollView* ScrollAround(Object* target) {
    if (target->GetComponent<ScrollView>()) return nullptr;  // the scroll view itself was pressed
    for (Object* o = target->Parent(); o; o = o->Parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) return view;
    return nullptr;
}

}  // namespace

void UiPointerDispatch::HandOverToScroll() {
    ScrollView* view = _scroll.Get();
    // The cancelling flags go into a copy, so the Down sent to the scroll view below does not
    // carry them.
    PointerEventData cancel = _data;
    cancel.overTarget = false;
    cancel.cancelled = true;
    SendPointerEvent(_handlers, PointerEventKind::Up, cancel);
    _pressed = HandleOf(&view->Owner());
    _handlers = {HandleOf(static_cast<Component&>(*view))};
    // With _scroll empty, Run cannot hand the same press over twice.
    _scroll.Reset();
    SendPointerEvent(_handlers, PointerEventKind::Down, _data);
}

void UiPointerDispatch::Run(World& world, Pointer& pointer, const Camera& camera) {
    _data.screenPosition = pointer.Position();
    _data.worldPosition = camera.ScreenToWorld(pointer.Position(), 0.0f);

    // Released and pressed again between two frames: the earlier press gets its release first.
    if (pointer.DownThisFrame() && !_handlers.empty()) {
        Release(world, pointer.ReleasePosition());
        // Release has overwritten the screen position with that of the earlier release, so the new
        // press needs its own put back.
        _data.screenPosition = pointer.Position();
    }

    if (pointer.DownThisFrame()) {
        // Cleared before the raycast, so a press that finds no target leaves nothing for later
        // drags or releases to reach.
        _handlers.clear();
        _pressed.Reset();
        _scroll.Reset();
        Object* target = PointerTargetFrom(RaycastInterface(world, _data.screenPosition));
        if (target) {
            pointer.ConsumePress();
            _pressed = HandleOf(target);
            _scroll = HandleOf(ScrollAround(target));
            _handlers = PointerHandlersOn(*target, true);
            _data.pressScreenPosition = _data.screenPosition;
            SendPointerEvent(_handlers, PointerEventKind::Down, _data);
        }
    } else if (pointer.Held() && !pointer.UpThisFrame() && !_handlers.empty()) {
        if (_scroll &&
            glm::distance(_data.screenPosition, _data.pressScreenPosition) > ScrollView::DragThreshold)
            HandOverToScroll();
        // After a hand-over this already goes to the scroll view, in the same frame as its Down.
        SendPointerEvent(_handlers, PointerEventKind::Drag, _data);
    }

    // Not part of the chain above, so a press and release within one frame send both Down and Up.
    if (pointer.UpThisFrame() && !_handlers.empty()) Release(world, _data.screenPosition);
}

void UiPointerDispatch::Release(World& world, glm::vec2 screenPosition) {
    _data.screenPosition = screenPosition;
    Object* pressed = _pressed.Get();
    Object* hit = RaycastInterface(world, screenPosition);
    // False as well when the pressed object no longer exists.
    _data.overTarget = pressed && hit && (hit == pressed || hit->IsDescendantOf(*pressed));
    // The press is fully ended before the handlers run, so Pressed() gives null during their Up
    // event.
    auto handlers = std::move(_handlers);
    _handlers.clear();
    _pressed.Reset();
    _scroll.Reset();
    SendPointerEvent(handlers, PointerEventKind::Up, _data);
    // Restored so that the next press starts out as over its target.
    _data.overTarget = true;
}

}  // namespace engine::ui
