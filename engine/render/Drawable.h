#pragma once
// Anything that draws. The render system visits the scene in hierarchy order and asks every active
// Drawable component to submit its triangles. Pointer picking also reads the sorting layer and order.
#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
struct ScreenLayout;

struct RenderContext {
    const Camera* camera = nullptr;
    glm::vec2 screenSize{1280, 720};
    uint64_t hierarchyIndex = 0;  // filled by the render system: position in the traversal
};

// A component that draws also returns itself from Component::AsDrawable, which is how the render
// system finds it.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Submit(DrawList& list, const RenderContext& ctx) const = 0;
    virtual SortingLayer GetSortingLayer() const = 0;
    virtual int GetSortingOrder() const = 0;
};

// A component that also shows in the surround: what lies around a picture that does not fill the screen
// (engine/render/Screen.h). The render system finds it among the scene's components and asks it, each
// frame there is a surround, for that part of the frame in screen pixels.
class SurroundDrawable {
public:
    virtual ~SurroundDrawable() = default;
    virtual void SubmitSurround(DrawList& list, const Camera& camera, const ScreenLayout& layout,
                                uint64_t hierarchyIndex) const = 0;
};

}  // namespace engine
