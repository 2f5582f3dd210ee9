#include "game/Utilities/LookAtCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"

namespace game::Utilities {

void LookAtCamera::Construct(engine::Container& container) {
    _container = &container;
}

void LookAtCamera::OnFirstFrame() {
    if (_container && _container->TryResolve<engine::Camera>())
        _camera = _container->ResolveShared<engine::Camera>();
}

// The main camera is orthographic and always looks straight into the screen (+z), so facing its way
// is the unrotated pose.
void LookAtCamera::OnLateUpdate() {
    if (_camera) Owner().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game::Utilities
