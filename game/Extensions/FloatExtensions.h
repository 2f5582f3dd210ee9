#pragma once
// Float helpers: remapping, approximate equality, minutes text.
#include <string>

namespace game::Extensions {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    // (value - from1) / (to1 - from1) * (to2 - from2) + from2, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // (value - from) / (to - from), unclamped.
    static float Remap01(float value, float from, float to);

    // |a - b| within the smallest positive float: in effect exact equality; NaN is never equal.
    static bool ApproximatelyEqual(float a, float b);
    static bool ApproximatelyEqual(float a, float b, float epsilon);
    static bool ApproximatelyUnequal(float a, float b);

    // Seconds as minutes with `precision` decimals, halves to even, invariant culture: 90 gives "1.5".
    static std::string ToMinutes(float value, int precision = 1);
};

}  // namespace game::Extensions
