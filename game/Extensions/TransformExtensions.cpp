/*
 * Copies one object's world placement onto another, and clears an object's children.
 */
#include "game/Extensions/TransformExtensions.h"

namespace game::Extensions {

void TransformExtensions::SetPositionAndRotation(engine::Object& transform, const engine::Object& target) {
    transform.SetPosition(target.Position());
    transform.SetRotation(target.Rotation());
}

void TransformExtensions::DestroyAllChildren(engine::Object& transform) {
    // The decrement sits in the test, so zero children cannot wrap the unsigned index.
    for (size_t i = transform.ChildCount(); i-- > 0;)
        transform.Child(i).Destroy();
}

}  // namespace game::Extensions
