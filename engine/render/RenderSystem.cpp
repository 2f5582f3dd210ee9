#include "engine/render/RenderSystem.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : _world(world) {
    _hook = _world.AddHook(FramePhase::Render, [this] { Render(); });
}

RenderSystem::~RenderSystem() {
    Detach();
}

void RenderSystem::Detach() {
    if (_attached) _world.RemoveHook(_hook);
    _attached = false;
}

void RenderSystem::BuildFrame(DrawList& list) const {
    list.Clear();
    const Camera* camera = _world.ProjectContainer().TryResolve<Camera>();
    if (!camera) return;
    RenderContext ctx;
    ctx.camera = camera;
    ctx.screenSize = camera->ScreenSize();
    ctx.hierarchyIndex = 0;
    auto visit = [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
            if (const Drawable* drawable = component->AsDrawable()) {
                // A faulty drawable is logged with its object and the rest of the frame still draws.
                _world.SafeCall(*component, "Submit", [&] { drawable->Submit(list, ctx); });
                ++ctx.hierarchyIndex;
            }
        }
        return true;
    };
    _world.ActiveScene().VisitObjects(false, visit);
    _world.PersistentScene().VisitObjects(false, visit);
    list.Sort();
}

void RenderSystem::Render() {
    std::swap(_list, _previous);
    BuildFrame(_list);
    _drewLastFrame = false;
    Screen* backend = _world.ProjectContainer().TryResolve<Screen>();
    if (!backend) return;
    // Either the previous list was drawn, or it matched the one that was: equal to it, this frame
    // shows what the screen already shows.
    const bool exposed = backend->TakeRedrawRequest();
    const bool requested = std::exchange(_redraw, false);
    const bool unchanged = _drawnAny && _clear == _drawnClear && _list.SameAs(_previous);
    if (unchanged && !exposed && !requested) return;
    backend->Draw(_list, _clear);
    _drawnClear = _clear;
    _drawnAny = true;
    _drewLastFrame = true;
}

}  // namespace engine
