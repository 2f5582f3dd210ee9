#include "engine/render/RenderSystem.h"

#include <utility>

#include "engine/objects/HierarchyVersion.h"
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

const std::vector<RenderSystem::Found>& RenderSystem::Drawables() const {
    // Which components draw, and in what order, changes only with the hierarchy or with what is
    // enabled; between such changes a frame walks the list found last instead of the whole tree.
    const Scene* scene = &_world.ActiveScene();
    const uint64_t hierarchy = HierarchyVersion();
    const uint64_t activation = ActivationVersion();
    if (_found.scene == scene && _found.hierarchy == hierarchy && _found.activation == activation)
        return _found.list;
    _found.list.clear();
    _found.surround.clear();
    auto visit = [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
            if (const Drawable* drawable = component->AsDrawable())
                _found.list.push_back({HandleOf(*component), drawable});
            if (const auto* surround = dynamic_cast<const SurroundDrawable*>(component.get()))
                _found.surround.push_back({HandleOf(*component), surround});
        }
        return true;
    };
    _world.ActiveScene().VisitObjects(false, visit);
    _world.PersistentScene().VisitObjects(false, visit);
    _found.scene = scene;
    _found.hierarchy = hierarchy;
    _found.activation = activation;
    return _found.list;
}

const std::vector<RenderSystem::FoundSurround>& RenderSystem::SurroundDrawables() const {
    (void)Drawables();  // one walk finds both
    return _found.surround;
}

void RenderSystem::BuildSurround(DrawList& list, const ScreenLayout& layout) const {
    list.Clear();
    const Camera* camera = _world.ProjectContainer().TryResolve<Camera>();
    if (!camera || !layout.HasSurround()) return;
    uint64_t index = 0;
    for (const FoundSurround& found : SurroundDrawables()) {
        Component* component = found.component.Get();
        if (!component || !component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
        _world.SafeCall(*component, "SubmitSurround",
                        [&] { found.drawable->SubmitSurround(list, *camera, layout, index++); });
    }
    list.Sort();
}

void RenderSystem::BuildFrame(DrawList& list) const {
    list.Clear();
    const Camera* camera = _world.ProjectContainer().TryResolve<Camera>();
    if (!camera) return;
    RenderContext ctx;
    ctx.camera = camera;
    ctx.screenSize = camera->ScreenSize();
    ctx.hierarchyIndex = 0;
    for (const Found& found : Drawables()) {
        Component* component = found.component.Get();
        // Gone or turned off since the walk: skipped, as a new walk would skip it.
        if (!component || !component->IsActiveAndEnabled() || component->IsDestroyRequested()) continue;
        // A faulty drawable is logged with its object and the rest of the frame still draws.
        _world.SafeCall(*component, "Submit", [&] { found.drawable->Submit(list, ctx); });
        ++ctx.hierarchyIndex;
    }
    list.Sort();
}

void RenderSystem::Render() {
    std::swap(_list, _previous);
    std::swap(_surround, _previousSurround);
    BuildFrame(_list);
    _drewLastFrame = false;
    Screen* backend = _world.ProjectContainer().TryResolve<Screen>();
    BuildSurround(_surround, backend ? backend->Layout() : ScreenLayout{});
    if (!backend) return;
    // Either the previous list was drawn, or it matched the one that was: equal to it, this frame
    // shows what the screen already shows.
    const bool exposed = backend->TakeRedrawRequest();
    const bool requested = std::exchange(_redraw, false);
    const bool unchanged =
        _drawnAny && _clear == _drawnClear && _list.SameAs(_previous) && _surround.SameAs(_previousSurround);
    if (unchanged && !exposed && !requested) return;
    backend->SetSurround(_surround);
    backend->Draw(_list, _clear);
    _drawnClear = _clear;
    _drawnAny = true;
    _drewLastFrame = true;
}

}  // namespace engine
