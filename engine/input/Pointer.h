#pragma once
// The one pointer: the mouse and the first touch. A backend (SDL events, an input script, a test)
// feeds it; the frame reads a stable state: position in screen pixels (origin top-left), and whether
// the primary button went down this frame, is held, or went up this frame.
#include <glm/vec2.hpp>

namespace engine {

struct PointerState {
    glm::vec2 position{0.0f};
    bool downThisFrame = false;
    bool held = false;
    bool upThisFrame = false;
    // Where the first release of the frame happened (the position otherwise). A frame that releases the
    // press held since an earlier frame and then presses again reports the new press only: the
    // dispatchers release the earlier one at this place first, so no press goes without its release.
    glm::vec2 releasePosition{0.0f};
};

class Pointer {
public:
    // Called by whoever feeds input, between frames (or in the platform-events phase).
    void MoveTo(glm::vec2 screenPosition) { _pending.position = screenPosition; }
    void SetButton(bool down) {
        if (down && !_pending.held) _pendingDown = true;
        if (!down && _pending.held) {
            if (!_pendingUp) _pendingUpPosition = _pending.position;
            _pendingUp = true;
        }
        _pending.held = down;
    }

    // Latches what was fed since the last frame; a press and release between two frames both count. A
    // frame that ends with the button down keeps its last press and no release: one before it ended
    // the press of an earlier frame (see releasePosition) or a tap inside this frame, which is dropped.
    // Called once per frame by the pointer dispatch (InstallPointerInput), after the platform events.
    void BeginFrame() {
        _pressConsumed = false;
        _state.position = _pending.position;
        _state.downThisFrame = _pendingDown;
        _state.upThisFrame = _pendingUp && !_pending.held;
        _state.held = _pending.held || (_pendingDown && _pendingUp);
        _state.releasePosition = _pendingUp ? _pendingUpPosition : _pending.position;
        _pendingDown = _pendingUp = false;
    }

    const PointerState& State() const { return _state; }
    glm::vec2 Position() const { return _state.position; }
    bool DownThisFrame() const { return _state.downThisFrame; }
    bool Held() const { return _state.held; }
    bool UpThisFrame() const { return _state.upThisFrame; }
    glm::vec2 ReleasePosition() const { return _state.releasePosition; }

    // This frame's press was taken by an interface element; the colliders do not see it.
    void ConsumePress() { _pressConsumed = true; }
    bool PressConsumed() const { return _pressConsumed; }

private:
    PointerState _pending;
    PointerState _state;
    bool _pendingDown = false, _pendingUp = false;
    glm::vec2 _pendingUpPosition{0.0f};
    bool _pressConsumed = false;
};

}  // namespace engine
