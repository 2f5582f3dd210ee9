#pragma once
// Each frame, in the Render phase: every active and enabled Drawable of the active scene, then of the
// persistent scene, in hierarchy order, submits into one draw list; the list is sorted (layer, order,
// z, hierarchy) and handed to the Screen (the backend). The camera and the screen come from the project
// container (without a camera nothing is drawn; without a screen the list is only built, as tests like it).
#include "engine/core/Color.h"
#include "engine/objects/World.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Stops rendering frames; after this the world may go before the render system.
    void Detach();

    // Builds the sorted list of the world as it stands now.
    void BuildFrame(DrawList& list) const;
    // The list of the last rendered frame.
    const DrawList& LastFrame() const { return _list; }

    Color ClearColor() const { return _clear; }
    void SetClearColor(Color color) { _clear = color; }

private:
    void Render();

    World& _world;
    World::HookId _hook;
    bool _attached = true;
    DrawList _list;
    Color _clear = Color::Black();
};

}  // namespace engine
