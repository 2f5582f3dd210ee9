#include "game/Extensions/TextLabelExtensions.h"

#include <cmath>
#include <limits>

namespace game::Extensions {

int TextLabelExtensions::WholeSeconds(float totalSeconds) {
    const float up = std::ceil(totalSeconds);
    if (!(up > 0)) return 0;
    // Converting a float beyond the int range is undefined: hold it at the largest count.
    if (up >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

TextLabelExtensions::HoursMinutesSeconds TextLabelExtensions::SplitHours(float totalSeconds) {
    const int s = WholeSeconds(totalSeconds);
    return {s / 3600, s % 3600 / 60, s % 60};
}

TextLabelExtensions::MinutesSeconds TextLabelExtensions::SplitMinutes(float totalSeconds) {
    const int s = WholeSeconds(totalSeconds);
    return {s / 60, s % 60};
}

}  // namespace game::Extensions
