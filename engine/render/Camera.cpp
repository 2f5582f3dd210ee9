/*
 * Converts points between screen pixels, world units and the 0..1 viewport, scaling by
 * UnitsPerPixel and flipping y, because screen y goes down while world and viewport y go up.
 */
#include "engine/render/Camera.h"

namespace engine {

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, float z) const {
    float upp = UnitsPerPixel();
    float x = _position.x + (screen.x - _screen.x * 0.5f) * upp;
    float y = _position.y - (screen.y - _screen.y * 0.5f) * upp;
    return {x, y, z};
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world) const {
    float upp = UnitsPerPixel();
    // A screen without height or an orthographic size of 0 gives 0 here, which the divisions below
    // cannot take.
    if (upp == 0.0f) return {0, 0};
    return {(world.x - _position.x) / upp + _screen.x * 0.5f,
            -(world.y - _position.y) / upp + _screen.y * 0.5f};
}

glm::vec2 Camera::WorldToViewport(glm::vec3 world) const {
    glm::vec2 s = WorldToScreen(world);
    return {_screen.x > 0 ? s.x / _screen.x : 0.0f, _screen.y > 0 ? 1.0f - s.y / _screen.y : 0.0f};
}

glm::vec3 Camera::ViewportToWorld(glm::vec2 viewport, float z) const {
    return ScreenToWorld({viewport.x * _screen.x, (1.0f - viewport.y) * _screen.y}, z);
}

}  // namespace engine
