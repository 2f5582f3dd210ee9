/*
 * Builds tweens that drive an object's position, rotation or scale through pairs of getters and
 * setters. Whole vectors and single axes each have a shared builder, and rotations pass through
 * one more step that may hook into the new tween to change its end angles. The start is not read
 * here: the getter runs when the first leg begins, after any delay.
 */
#include "engine/tweens/TransformTweens.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/objects/Object.h"
#include "engine/tweens/ValueTweens.h"

namespace engine {
namespace {

using Vec3Get = glm::vec3 (Object::*)() const;
using Vec3Set = void (Object::*)(glm::vec3);

TweenHandle TweenVector(Object& object, Vec3Get get, Vec3Set set, glm::vec3 to, float duration) {
    Object* o = &object;  // safe: the tween checks its target before every call
    return TweenValue<glm::vec3>(
        object, [o, get] { return (o->*get)(); }, [o, set](glm::vec3 v) { (o->*set)(v); }, to, duration);
}

TweenHandle TweenAxis(Object& object, Vec3Get get, Vec3Set set, Axis axis, float to, float duration) {
    Object* o = &object;
    const int i = static_cast<int>(axis);
    return TweenValue<float>(
        object, [o, get, i] { return (o->*get)()[i]; },
        [o, get, set, i](float value) {
            // Reads the vector anew at each step and replaces one component, so tweens of x and y
            // on one object can run together without undoing each other.
            glm::vec3 v = (o->*get)();
            v[i] = value;
            (o->*set)(v);
        },
        to, duration);
}

// The same composition as Object::LocalRotation: z first, then x, then y.
glm::quat QuatFromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float ShortestDelta(float from, float to) {
    // fmod keeps the sign of the difference and leaves it strictly between -360 and 360, so one
    // correction brings it into (-180, 180]. From 350 to 10 gives -340, then 20; exactly half a
    // turn comes out as +180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

TweenHandle Rotation(TweenHandle tween, RotateMode mode) {
    if (mode == RotateMode::Shortest) {
        // The cast relies on both callers passing a tween of glm::vec3 values. The hook runs in
        // Begin, once the start angles are known: 350 to 10 becomes 350 to 370, so the angles may
        // leave the 0 to 360 range.
        auto& core = static_cast<detail::ValueTween<glm::vec3>&>(*tween.Core());
        core.retarget = [](const glm::vec3& from, const glm::vec3& to) {
            return from + glm::vec3(ShortestDelta(from.x, to.x), ShortestDelta(from.y, to.y),
                                    ShortestDelta(from.z, to.z));
        };
    }
    return tween;
}

}  // namespace

TweenHandle MoveTo(Object& object, glm::vec3 position, float duration) {
    return TweenVector(object, &Object::Position, &Object::SetPosition, position, duration);
}

TweenHandle MoveAxisTo(Object& object, Axis axis, float value, float duration) {
    return TweenAxis(object, &Object::Position, &Object::SetPosition, axis, value, duration);
}

TweenHandle MoveLocalTo(Object& object, glm::vec3 position, float duration) {
    return TweenVector(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

TweenHandle MoveLocalAxisTo(Object& object, Axis axis, float value, float duration) {
    return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, value, duration);
}

// Tweens the angles and converts each step to a quaternion; blending quaternions instead would
// lose the whole turns that RotateMode::Full asks for.
TweenHandle RotateTo(Object& object, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    Object* o = &object;
    return Rotation(TweenValue<glm::vec3>(
                        object, [o] { return o->EulerAngles(); },
                        [o](glm::vec3 e) { o->SetRotation(QuatFromEuler(e)); }, eulerDegrees, duration),
                    mode);
}

TweenHandle RotateLocalTo(Object& object, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    return Rotation(
        TweenVector(object, &Object::LocalEulerAngles, &Object::SetLocalEulerAngles, eulerDegrees, duration),
        mode);
}

TweenHandle ScaleTo(Object& object, glm::vec3 scale, float duration) {
    return TweenVector(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

TweenHandle ScaleTo(Object& object, float uniformScale, float duration) {
    return ScaleTo(object, glm::vec3(uniformScale), duration);
}

}  // namespace engine
