#pragma once
// Where the render system hands each frame's sorted draw list: the platform's backend, bound in the
// project container as Screen too. Rendering knows nothing of windows or events.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

// The screen and where the picture lies on it, in screen pixels (origin top-left). The picture fills the
// screen unless it keeps a shape the screen does not have; then the rest, the surround, shows what the
// scene puts there (engine/render/Backdrop.h) instead of black.
struct ScreenLayout {
    glm::ivec2 size{0, 0};
    ScreenRect picture;

    bool HasSurround() const { return !picture.Empty() && picture != ScreenRect{0, 0, size.x, size.y}; }
    // The parts of the screen outside the picture: the bars above and below it, then those beside it.
    std::vector<ScreenRect> Surround() const;
};

class Screen {
public:
    virtual ~Screen() = default;
    // None known: the picture is the whole screen.
    virtual ScreenLayout Layout() const { return {}; }
    // What the surround shows from the next Draw on: a list in screen pixels (not picture pixels), drawn
    // over black and seen only outside the picture. Kept until set again; an empty list leaves it black.
    virtual void SetSurround(const DrawList& surround) { (void)surround; }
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
