#pragma once
// Helpers on scene objects' transforms.
#include "engine/objects/Object.h"

namespace game::Extensions {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Copies the target's world position and rotation.
    static void SetPositionAndRotation(engine::Object& transform, const engine::Object& target);
    // Destroys every child object, from the last child to the first (deferred to the end of the frame).
    static void DestroyAllChildren(engine::Object& transform);
};

}  // namespace game::Extensions
