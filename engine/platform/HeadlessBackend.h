#pragma once
// No window: a fixed time step, input only from whoever feeds the pointer (tests, input scripts), and
// an offscreen software renderer. The frame is rasterised only when someone reads it, since nobody
// sees it otherwise.
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(glm::ivec2 screenSize = {1280, 720}, float fixedStep = 1.0f / 60.0f);

    bool IsHeadless() const override { return true; }
    glm::ivec2 ScreenSize() const override { return _size; }
    // A resize as a window would report it (tests of layouts that follow the screen).
    void SetScreenSize(glm::ivec2 size) {
        if (size != _size) _redraw = true;
        _size = size;
    }
    // ReadFrame returns the whole screen: the picture at its place, the surround around it.
    float FixedStep() const { return _step; }

    void PollEvents(Pointer& pointer, const PlatformCallbacks& callbacks) override;
    float WaitForNextFrame(int targetFrameRate) override;

    void Draw(const DrawList& list, Color clearColor) override;
    Image ReadFrame() override;
    void Present() override { ++_framesPresented; }
    bool TakeRedrawRequest() override { return std::exchange(_redraw, false); }

    bool SetClipboardText(const std::string& text) override {
        _clipboard = text;
        return true;
    }
    std::string GetClipboardText() const override { return _clipboard; }
    // Nothing opens: the address is recorded.
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    // Platform events delivered at the next PollEvents, in order.
    void QueueQuit();
    void QueueFocus(bool hasFocus);

    SoftwareRenderer& Renderer() { return _renderer; }
    int FramesDrawn() const { return _framesDrawn; }
    int FramesPresented() const { return _framesPresented; }

private:
    glm::ivec2 _size;
    float _step;
    SoftwareRenderer _renderer;
    SoftwareRenderer _surroundRenderer;  // the whole screen, when the picture leaves some of it free
    DrawList _lastList;
    Color _lastClear = Color::Black();
    int _framesDrawn = 0;
    int _framesPresented = 0;
    bool _redraw = false;
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
    std::vector<std::optional<bool>> _queued;  // empty optional: quit; otherwise a focus change
};

}  // namespace engine
