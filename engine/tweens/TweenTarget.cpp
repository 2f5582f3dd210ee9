/*
 * Captures an object's or component's world, lifetime and address; the address is the key that
 * KillTweensOf searches by.
 */
#include "engine/tweens/TweenTarget.h"

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace engine {

TweenTarget::TweenTarget(const Object& object)
    : _world(&object.GetWorld()), _lifetime(object), _key(&object) {}

TweenTarget::TweenTarget(const Component& component)
    : _world(&component.GetWorld()), _lifetime(component), _key(&component) {}

}  // namespace engine
