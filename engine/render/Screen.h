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
    // Puts the texture where the screen draws from ahead of its first draw (the pictures of a scene
    // about to go live, a few a frame); a screen that draws from the texture's own pixels has nothing
    // to do.
    virtual void Upload(Texture& texture) { (void)texture; }
};

}  // namespace engine
