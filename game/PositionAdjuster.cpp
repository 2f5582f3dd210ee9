/*
 * Switches an object between two local positions by screen ratio, and remembers the last one it
 * chose so that a later run can tell whether something else has moved the object since.
 */
#include "game/PositionAdjuster.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"

namespace game {

void PositionAdjuster::Construct(engine::Container& container) {
    if (container.HasBinding<engine::Camera>()) _camera = container.ResolveShared<engine::Camera>();
}

void PositionAdjuster::Execute() {
    // Without a camera the screen is the default 16:9 one, which needs no adjusting.
    if (!_camera) return;
    const glm::vec2 screen = _camera->ScreenSize();
    AdjustPosition(screen.x, screen.y);
}

void PositionAdjuster::AdjustPosition(float width, float height) {
    const bool small = IsSmallRatio(width, height);
    if (!_authored) {
        _authored = Owner().LocalPosition();
        _placement = *_authored;
        if (small) Owner().SetLocalPosition(_smallRatioLocalPosition);
    } else if (Owner().LocalPosition() == _placement) {
        Owner().SetLocalPosition(small ? _smallRatioLocalPosition : *_authored);
    }
    // Updated even when the object had been moved and was left alone, so Placement() matches the
    // new screen and the next run compares against this value.
    _placement = small ? _smallRatioLocalPosition : *_authored;
}

glm::vec3 PositionAdjuster::Placement() const {
    return _authored ? _placement : Owner().LocalPosition();
}

}  // namespace game
