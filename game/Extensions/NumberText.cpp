#include "game/Extensions/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace game::Extensions {
namespace {

// Digits and exponent come from the shortest scientific form ("1.2345e+03"). The layout is fixed unless
// the integer part would need more places than max(digits, precision) (precision: 15 for double, 7 for
// float) or the first digit lies more than four places after the point; then it is d.dddE+XX.
template <class F>
std::string Layout(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string sci(buffer, result.ptr);
    const bool negative = sci.front() == '-';
    if (negative) sci.erase(0, 1);
    const size_t e = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point

    std::string out;
    if (negative) out.push_back('-');
    const std::string_view d = digits;
    const int integerPlaces = exponent + 1;
    if (integerPlaces > std::max(static_cast<int>(d.size()), precision) || integerPlaces < -3) {
        out.append(d.substr(0, 1));
        if (d.size() > 1) out.append(".").append(d.substr(1));
        out.append(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        return out.append(std::to_string(magnitude));
    }
    if (integerPlaces <= 0) {
        out.append("0.").append(static_cast<size_t>(-integerPlaces), '0');
        return out.append(d);
    }
    const auto places = static_cast<size_t>(integerPlaces);
    if (d.size() <= places) return out.append(d).append(places - d.size(), '0');
    return out.append(d.substr(0, places)).append(".").append(d.substr(places));
}

}  // namespace

std::string NumberText(double value) {
    return Layout(value, 15);
}

std::string NumberText(float value) {
    return Layout(value, 7);
}

std::string NumberText(uint64_t value) {
    return std::to_string(value);
}

}  // namespace game::Extensions
