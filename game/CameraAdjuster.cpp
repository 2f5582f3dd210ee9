/*
 * Picks one of three orthographic sizes from the screen's aspect and applies it to the injected
 * camera. Construct only stores the camera; the first frame takes it, sizes it once and then
 * subscribes, so later resizes run through the same Adjust. Without a camera binding nothing is
 * subscribed and the size is left alone.
 */
#include "game/CameraAdjuster.h"

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void CameraAdjuster::Construct(engine::Container& container) {
    if (container.HasBinding<engine::Camera>()) _project = container.ResolveShared<engine::Camera>();
}

void CameraAdjuster::OnFirstFrame() {
    _camera = _project;
    if (!_camera) return;
    Adjust();
    _resized = engine::ScopedSubscription(_camera->ScreenResized, [this] {
        GetWorld().SafeCall(*this, "ScreenResized", [this] { Adjust(); });
    });
}

void CameraAdjuster::OnDestroy() {
    _resized.Reset();
}

void CameraAdjuster::Adjust() {
    const glm::vec2 screen = _camera->ScreenSize();
    AdjustCameraSize(screen.x, screen.y);
}

void CameraAdjuster::AdjustCameraSize(float width, float height) {
    if (_midDist < 0.0f) _midDist = _minDist + 1.0f;
    const float aspect = ScreenAspect(width, height);
    // With the defaults 7, -1 and 5 the middle size becomes 6, so an aspect of 1.5 gives 7, 1.9
    // gives 6 and 2.1 keeps 5.
    float size = _minDist;
    if (aspect < TargetAspectRatio)
        size = _maxDist;
    else if (aspect <= 2.0f)
        size = _midDist;
    if (_camera) _camera->SetOrthographicSize(size);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CameraAdjuster, "CameraAdjuster")
