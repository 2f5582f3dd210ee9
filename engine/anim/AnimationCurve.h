#pragma once
// A curve of one value over time, authored as keys with tangents (cubic Hermite between neighbours).
// Before the first key it holds the first key's value, after the last the last's; with no key it is 0.
//
//   AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
//   float y = ease.Evaluate(0.25f);
//
// In a content file: {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}]}.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it

    friend bool operator==(const Keyframe&, const Keyframe&) = default;

    static constexpr auto Fields() {
        return std::tuple{Field("time", &Keyframe::time), Field("value", &Keyframe::value),
                          Field("inTangent", &Keyframe::inTangent),
                          Field("outTangent", &Keyframe::outTangent)};
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: slow start, slow stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

    static constexpr auto Fields() { return std::tuple{Field("keys", &AnimationCurve::keys)}; }

private:
    std::vector<Keyframe> keys;
};

// A value between two curves: at (t, f) it is first(t) + (second(t) - first(t)) * f, times a
// multiplier. Two draws of f give two different paths between the same curves.
class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float multiplier, AnimationCurve first, AnimationCurve second)
        : _multiplier(multiplier), _first(std::move(first)), _second(std::move(second)) {}

    float Evaluate(float time, float blend) const {
        const float a = _first.Evaluate(time);
        return (a + (_second.Evaluate(time) - a) * blend) * _multiplier;
    }

private:
    float _multiplier = 1;
    AnimationCurve _first, _second;
};

}  // namespace engine
