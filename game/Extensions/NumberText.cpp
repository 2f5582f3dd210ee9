#include "game/Extensions/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

    std::string out = negative ? "-" : "";
    const int integerPlaces = exponent + 1;
    if (integerPlaces > std::max(static_cast<int>(digits.size()), precision) || integerPlaces < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string exp = std::to_string(std::abs(exponent));
        if (exp.size() < 2) exp = "0" + exp;
        return out + exp;
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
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
