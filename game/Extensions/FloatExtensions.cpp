/*
 * Float helpers that do plain arithmetic with no clamping and no checks on their ranges.
 */
#include "game/Extensions/FloatExtensions.h"

#include <cmath>
#include <limits>

#include "game/Extensions/NumberText.h"

namespace game::Extensions {

float FloatExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
    // For example, 5 from 0..10 to 100..200 gives 0.5 * 100 + 100 = 150. An input range of zero
    // width divides by zero.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float FloatExtensions::Remap01(float value, float from, float to) {
    return (value - from) / (to - from);
}

bool FloatExtensions::ApproximatelyEqual(float a, float b) {
    return ApproximatelyEqual(a, b, std::numeric_limits<float>::denorm_min());
}

bool FloatExtensions::ApproximatelyEqual(float a, float b, float epsilon) {
    return std::fabs(a - b) <= epsilon;
}

bool FloatExtensions::ApproximatelyUnequal(float a, float b) {
    return !ApproximatelyEqual(a, b);
}

std::string FloatExtensions::ToMinutes(float value, int precision) {
    // Scale by 10^precision so that `precision` is the number of decimals (2 gives hundredths).
    const float scale = std::pow(10.0f, static_cast<float>(precision));
    // 75 seconds at precision 1 gives 12.5, rounded to 12 and shown as 1.2; 105 seconds gives
    // 17.5, rounded to 18 and shown as 1.8.
    const float rounded = std::nearbyint(value / 60.0f * scale);  // the default mode: halves to even
    return NumberText(rounded / scale);
}

}  // namespace game::Extensions
