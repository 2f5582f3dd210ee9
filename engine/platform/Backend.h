#pragma once
// The machine the game runs on, behind one interface: a window with a GPU renderer (SdlBackend) or
// nothing at all (HeadlessBackend, for tests and CI). The app binds the one in use into the project
// container; the render system hands it each frame's draw list.
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Errors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"

namespace engine {

class Pointer;

// A backend that cannot start (no video device, no window) or fails a platform call.
class BackendError : public Error {
public:
    using Error::Error;
};

// What the platform reports besides pointer input.
struct PlatformCallbacks {
    std::function<void()> quit;
    std::function<void(bool hasFocus)> focus;
};

class Backend : public Screen {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    // Size of the picture in pixels (the window's drawable area); the camera follows it.
    virtual glm::ivec2 ScreenSize() const = 0;

    // The part of the screen the game's picture fills (engine/platform/PictureFit.h); the rest shows
    // the surround (the scene's backdrops, else black). Draw lists are in picture pixels and land there,
    // and pointer positions are reported from the picture's top-left corner. Empty (the default): the
    // whole screen.
    void SetPictureRect(ScreenRect rect) { _picture = rect; }
    ScreenRect PictureRect() const {
        if (!_picture.Empty()) return _picture;
        const glm::ivec2 size = ScreenSize();
        return {0, 0, size.x, size.y};
    }
    glm::ivec2 PictureSize() const {
        const ScreenRect r = PictureRect();
        return {r.x1 - r.x0, r.y1 - r.y0};
    }
    ScreenLayout Layout() const override { return {ScreenSize(), PictureRect()}; }
    void SetSurround(const DrawList& surround) override { _surround = surround; }

    // Handles what arrived since the last call: the mouse and first touch go to the pointer (screen
    // pixels, origin at the top-left), focus changes and the quit request to the callbacks.
    virtual void PollEvents(Pointer& pointer, const PlatformCallbacks& callbacks) = 0;
    // Waits until the next frame is due and returns the real seconds since the previous one;
    // headless returns its fixed step at once.
    virtual float WaitForNextFrame(int targetFrameRate) = 0;

    // Draw (from Screen): a sorted list over the clear colour; nothing shows until Present.
    // The picture last drawn, as it will be shown (call before Present).
    virtual Image ReadFrame() = 0;
    virtual void Present() = 0;
    // TakeRedrawRequest (from Screen): true once after the picture on screen was lost or resized.

    // Desktop helpers for the device services.
    // False when the text could not be put there.
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() const = 0;
    // Hands the address to the system's browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;

protected:
    // The list SetSurround gave last, in screen pixels.
    const DrawList& Surround() const { return _surround; }

private:
    ScreenRect _picture;
    DrawList _surround;
};

}  // namespace engine
