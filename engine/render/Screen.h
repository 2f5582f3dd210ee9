#pragma once
// Where the render system hands each frame's sorted draw list: the platform's backend, bound in the
// project container as Screen too. Rendering knows nothing of windows or events.
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Screen {
public:
    virtual ~Screen() = default;
    // Draws a sorted list over the clear colour; nothing shows until the backend presents it.
    virtual void Draw(const DrawList& list, Color clearColor) = 0;
    // True once after the shown picture was lost or changed size (the window exposed, restored or
    // resized): the next frame is drawn and presented even if nothing in it changed.
    virtual bool TakeRedrawRequest() { return false; }
};

}  // namespace engine
