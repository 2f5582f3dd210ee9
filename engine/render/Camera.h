#pragma once
// The main orthographic camera: OrthographicSize is half the visible height in world units.
// Screen coordinates are pixels with the origin at the top-left and y going down; world y goes up.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"

namespace engine {

class Camera {
public:
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    glm::vec2 Position() const { return _position; }
    void SetPosition(glm::vec2 p) { _position = p; }
    glm::vec2 ScreenSize() const { return _screen; }
    // Raises ScreenResized when the size is not the one it had.
    void SetScreenSize(glm::vec2 pixels) {
        if (pixels == _screen) return;
        _screen = pixels;
        ScreenResized.Invoke();
    }
    float Aspect() const { return _screen.y > 0 ? _screen.x / _screen.y : 1.0f; }
    // World units per screen pixel.
    float UnitsPerPixel() const { return _screen.y > 0 ? (2.0f * _size) / _screen.y : 0.0f; }

    glm::vec3 ScreenToWorld(glm::vec2 screen, float z = 0.0f) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;
    // 0..1 across the view, y up (0 at the bottom).
    glm::vec2 WorldToViewport(glm::vec3 world) const;
    glm::vec3 ViewportToWorld(glm::vec2 viewport, float z = 0.0f) const;

    // The picture changed size (a resized window, a turned phone): layouts that follow its shape
    // adjust again. Raised by SetScreenSize, in the frame's platform-events phase.
    Event<> ScreenResized;

private:
    float _size = 5.4f;  // 10.8 world units tall: 1080 px at 100 px per unit
    glm::vec2 _position{0.0f};
    glm::vec2 _screen{1280.0f, 720.0f};
};

}  // namespace engine
