/*
 * Converts between canvas units and screen pixels, with one cached scaling behind all the
 * conversions. The cache is checked on each request and worked out again when the screen size or
 * reference height differs.
 */
#include "engine/ui/Canvas.h"

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

void Canvas::Construct(Container& container) {
    // Without a bound camera the pointer stays null and ScreenSize falls back to its fixed size.
    if (container.HasBinding<Camera>()) _camera = container.ResolveShared<Camera>();
}

glm::vec2 Canvas::ScreenSize() const {
    return _camera ? _camera->ScreenSize() : glm::vec2(1280.0f, 720.0f);
}

const Canvas::Scaling& Canvas::CurrentScaling() const {
    const glm::vec2 screen = ScreenSize();
    if (screen == _scaling.screen && referenceResolution.y == _scaling.referenceHeight) return _scaling;
    const float refHeight = referenceResolution.y > 0 ? referenceResolution.y : 1080.0f;
    _scaling.screen = screen;
    // Stores the raw height, not the 1080 fallback, because the check above compares the raw
    // value.
    _scaling.referenceHeight = referenceResolution.y;
    _scaling.scale = screen.y > 0 ? screen.y / refHeight : 1.0f;
    // On a 1280x720 screen with reference height 1080 the scale is 2/3 and the size 1920x1080; the
    // reference width plays no part.
    _scaling.size = screen / _scaling.scale;
    return _scaling;
}

float Canvas::ScaleFactor() const {
    return CurrentScaling().scale;
}

glm::vec2 Canvas::Size() const {
    return CurrentScaling().size;
}

glm::mat3 Canvas::CanvasToScreen() const {
    const Scaling& scaling = CurrentScaling();
    const float s = scaling.scale;
    const glm::vec2 half = scaling.screen * 0.5f;
    // Column-major: scale x by s, flip y, move the origin to the screen centre.
    return glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, -s, 0), glm::vec3(half.x, half.y, 1));
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    return glm::vec2(CanvasToScreen() * glm::vec3(p, 1.0f));
}

// Inverse of CanvasToScreen: at 1280x720 and scale 2/3, pixel (640, 0) gives (0, 540).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    const Scaling& scaling = CurrentScaling();
    const float s = scaling.scale;
    const glm::vec2 half = scaling.screen * 0.5f;
    return {(p.x - half.x) / s, (half.y - p.y) / s};
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::Canvas, "Canvas")
