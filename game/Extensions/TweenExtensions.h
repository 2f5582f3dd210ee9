#pragma once
// Pop tweens: a quick overshoot and settle, for things that appear (pop up) or go (pop down).
//
//   TweenExtensions::DoPopUp(badge, 0.3f, 1.1f, [] { ... }, {}, true);  // from nothing to full size
//   TweenExtensions::DoPopUp(world, 0, 20, [&](float v) { label.SetNumber(v); });
//
// The transform forms die with their object; the value forms belong to the world (their onUpdate must
// not touch scene objects that may go first).
#include <functional>
#include <glm/vec3.hpp>

#include "engine/tweens/TweenHandle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game::Extensions {

class TweenExtensions {
public:
    TweenExtensions() = delete;

    // Scales to targetScale × percent (y left at the target with ignoreYPercent) in 75% of the duration,
    // decelerating, then to targetScale in the rest, accelerating, then calls onPopped. kill first
    // stops the object's running tweens where they stand; a zero targetScale means the unit scale;
    // fromZero starts from a zero scale.
    static engine::Sequence DoPopUp(engine::Object& transform, float duration = 0.3f, float percent = 1.1f,
                                    std::function<void()> onPopped = {}, glm::vec3 targetScale = glm::vec3(0),
                                    bool fromZero = false, bool kill = true, bool ignoreYPercent = false);
    // Swells to startScale × percent in 25% of the duration, decelerating, then shrinks uniformly to
    // targetScale in the rest, accelerating, then calls onPopped. A zero startScale means the current
    // local scale.
    static engine::Sequence DoPopDown(engine::Object& transform, float duration = 0.3f, float percent = 1.1f,
                                      std::function<void()> onPopped = {}, bool kill = true,
                                      float targetScale = 0, glm::vec3 startScale = glm::vec3(0));

    // From `from` past `to` to from + |to − from| × percent in 75% of the duration, then onPopped, then
    // back to `to`; every step goes to onUpdate.
    static engine::Sequence DoPopUp(engine::World& world, float from, float to,
                                    std::function<void(float)> onUpdate, float duration = 0.3f,
                                    float percent = 1.1f, std::function<void()> onPopped = {});
    // The same downwards: the peak is from − |from − to| × percent.
    static engine::Sequence DoPopDown(engine::World& world, float from, float to,
                                      std::function<void(float)> onUpdate, float duration = 0.3f,
                                      float percent = 1.1f, std::function<void()> onPopped = {});
};

}  // namespace game::Extensions
