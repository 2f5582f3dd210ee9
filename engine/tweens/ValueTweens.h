#pragma once
// A tween of any value through a getter and a setter: float, int, glm vectors, Color. The start value
// is read when the tween begins (after its delay); the last write is exactly the end value (for an
// int, exactly the target; in between it is rounded).
//
// Other modules build their own tweens on this in a few lines, e.g. a sprite's alpha (FadeTo in
// tests/engine/tasks/DocExamplesTest.cpp):
//   return TweenValue<float>(
//       sprite, [&sprite] { return sprite.GetColor().a; },
//       [&sprite](float a) { Color c = sprite.GetColor(); c.a = a; sprite.SetColor(c); }, alpha, duration);
// Capturing the target by reference is safe: the tween dies with its target and checks that before
// every read and write. KillTweensOf(sprite) then finds it.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/tweens/TweenRunner.h"

namespace engine {

// How each kind of value goes from a to b; f may leave [0, 1] with overshooting eases.
inline float TweenLerp(const float& a, const float& b, float f) {
    return a + (b - a) * f;
}
inline int TweenLerp(const int& a, const int& b, float f) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * f));
}
inline glm::vec2 TweenLerp(const glm::vec2& a, const glm::vec2& b, float f) {
    return a + (b - a) * f;
}
inline glm::vec3 TweenLerp(const glm::vec3& a, const glm::vec3& b, float f) {
    return a + (b - a) * f;
}
inline glm::vec4 TweenLerp(const glm::vec4& a, const glm::vec4& b, float f) {
    return a + (b - a) * f;
}
inline Color TweenLerp(const Color& a, const Color& b, float f) {
    return {TweenLerp(a.r, b.r, f), TweenLerp(a.g, b.g, f), TweenLerp(a.b, b.b, f), TweenLerp(a.a, b.a, f)};
}

template <class V>
concept Tweenable = requires(const V& a, float f) {
    { TweenLerp(a, a, f) } -> std::same_as<V>;
};

namespace detail {

template <Tweenable V>
V LerpOf(const V& a, const V& b, float f) {
    return TweenLerp(a, b, f);
}

template <Tweenable V>
std::shared_ptr<ValueTween<V>> MakeValueTween(const TweenTarget& target, std::function<V()> getter,
                                              std::function<void(V)> setter, V to, float duration) {
    auto core = std::make_shared<ValueTween<V>>(target, std::move(getter), std::move(setter), std::move(to),
                                                std::max(duration, 0.0f), &LerpOf<V>);
    TweenRunner::Of(target.GetWorld()).Add(core);
    return core;
}

}  // namespace detail

// Tweens a value from what getter reads when it begins to `to` over `duration` seconds.
template <Tweenable V>
TweenHandle TweenValue(const TweenTarget& target, std::function<V()> getter, std::function<void(V)> setter,
                       V to, float duration) {
    return TweenHandle(
        detail::MakeValueTween<V>(target, std::move(getter), std::move(setter), std::move(to), duration));
}

// Tweens from a given value instead of reading one (every step goes to the setter).
template <Tweenable V>
TweenHandle TweenValue(const TweenTarget& target, V from, V to, std::function<void(V)> setter,
                       float duration) {
    return TweenValue<V>(
        target, [from] { return from; }, std::move(setter), std::move(to), duration);
}

}  // namespace engine
