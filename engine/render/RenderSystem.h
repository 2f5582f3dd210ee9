#pragma once
// Each frame, in the Render phase: every active and enabled Drawable of the active scene, then of the
// persistent scene, in hierarchy order, submits into one draw list; the list is sorted (layer, order,
// z, hierarchy) and handed to the Screen (the backend), unless it would draw exactly the picture already
// on screen (then the frame is neither drawn nor presented, which saves a phone's battery on an idle
// screen). The camera and the screen come from the project container (without a camera nothing is
// drawn; without a screen the list is only built, as tests like it). When the picture leaves part of the
// screen free, the components that show there too (SurroundDrawable: the scene's backdrop, a panel's veil)
// submit into a second list for that surround.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/objects/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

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
    // Builds the surround list for that screen (empty when the picture fills it).
    void BuildSurround(DrawList& list, const ScreenLayout& layout) const;
    // The list of the last rendered frame, and its surround.
    const DrawList& LastFrame() const { return _list; }
    const DrawList& LastSurround() const { return _surround; }
    // Whether the last frame went to the backend; the app presents only those.
    bool DrewLastFrame() const { return _drewLastFrame; }
    // The next frame is drawn even if it shows nothing new (a screenshot reads it).
    void RequestRedraw() { _redraw = true; }

    Color ClearColor() const { return _clear; }
    void SetClearColor(Color color) { _clear = color; }

private:
    // A drawing component found by the last walk over the scenes, in hierarchy order.
    struct Found {
        Handle<Component> component;
        const Drawable* drawable;  // the same component, read only while the handle is alive
    };
    const std::vector<Found>& Drawables() const;
    struct FoundSurround {
        Handle<Component> component;
        const SurroundDrawable* drawable;  // the same component, read only while the handle is alive
    };
    const std::vector<FoundSurround>& SurroundDrawables() const;
    void Render();

    World& _world;
    World::HookId _hook;
    bool _attached = true;
    DrawList _list;
    DrawList _previous;  // the list before _list; the two swap each frame and keep their storage
    DrawList _surround;
    DrawList _previousSurround;
    Color _clear = Color::Black();
    Color _drawnClear = Color::Black();
    bool _drawnAny = false;  // something was drawn since the backend started
    bool _drewLastFrame = false;
    bool _redraw = false;
    // The drawables of the last walk and the versions it was made at.
    mutable struct {
        std::vector<Found> list;
        std::vector<FoundSurround> surround;
        const Scene* scene = nullptr;
        uint64_t hierarchy = 0;
        uint64_t activation = 0;
    } _found;
};

}  // namespace engine
