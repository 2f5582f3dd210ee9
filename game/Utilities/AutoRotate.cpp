/*
 * Turns the object each frame by speed times elapsed time while _enabled is set: 90 degrees per
 * second over 0.5 s gives a 45-degree step.
 */
#include "game/Utilities/AutoRotate.h"

#include "engine/core/Rotation.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"

namespace game::Utilities {

void AutoRotate::OnEnable() {
    if (_rotateWhenEnabled) _enabled = true;
}

void AutoRotate::OnDisable() {
    if (_rotateWhenEnabled) _enabled = false;
}

void AutoRotate::OnUpdate() {
    if (!_enabled) return;
    const glm::quat step = engine::RotationFromEuler(_rotationSpeed * GetWorld().GetTime().DeltaTime());
    // The order of multiplication picks the axes: the step on the right turns about the object's
    // own, on the left about the world's.
    engine::Object& object = Owner();
    if (_space == Space::Self)
        object.SetLocalEulerAngles(engine::EulerFromRotation(object.LocalRotation() * step));
    else
        object.SetRotation(step * object.Rotation());
}

}  // namespace game::Utilities
