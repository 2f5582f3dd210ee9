/*
 * Expands "{n}" and "{n:00}" placeholders into a string. FormatText scans the format once, copying
 * plain characters and undoubling braces, and hands each placeholder's specifier to the Format
 * method of the argument it names. Format then branches on the type held in the variant, sending
 * numbers under a zero format through PadInteger. Failures throw FormatException, so the caller
 * gets no partial result.
 */
#include "engine/ui/TextFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/Errors.h"

namespace engine::ui {

namespace {

[[noreturn]] void Malformed() {
    throw FormatException("Input string was not in a correct format.");
}

std::string PadInteger(long long value, size_t digits) {
    // Negating after the cast to unsigned gives the right magnitude even for the smallest long
    // long, whose negation would overflow as a signed value.
    std::string magnitude = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                     : static_cast<unsigned long long>(value));
    // The sign is added after padding and does not count as a digit: -3 with two digits becomes
    // "03", then "-03".
    if (magnitude.size() < digits) magnitude.insert(0, digits - magnitude.size(), '0');
    return value < 0 ? "-" + magnitude : magnitude;
}

long long RoundHalfAwayFromZero(double v) {
    double r = std::round(v);  // std::round rounds halves away from zero
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // limit lies just under 2^63, which keeps the cast below in range.
    if (!(std::abs(r) < 9.2e18))
        throw FormatException("Value was either too large or too small for an Int64.");
    return static_cast<long long>(r);
}

}  // namespace

std::string FormatArg::Format(std::string_view spec) const {
    if (spec.empty()) {
        return std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    return v;
                else
                    return fmt::format("{}", v);
            },
            _value);
    }
    // Checked before the type is looked at, so a bad specifier throws for a string argument as
    // well.
    if (spec.find_first_not_of('0') != std::string_view::npos) Malformed();
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return v;  // a text ignores a number format
            else if constexpr (std::is_same_v<V, long long>)
                return PadInteger(v, spec.size());
            else
                return PadInteger(RoundHalfAwayFromZero(v), spec.size());
        },
        _value);
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> list;
    // Pointers avoid copying the arguments, and they stay valid because the initializer list
    // outlives this call.
    for (const FormatArg& a : args)
        list.push_back(&a);
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A closing brace that ends a placeholder is skipped with it, so one met here must be
        // doubled. "{{0}}" gives "{0}", while "{0}}" throws.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) Malformed();
        std::string_view inside = format.substr(i + 1, close - i - 1);
        size_t colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        // Six digits at most keep std::stoul from overflowing, and the digit test shuts out signs
        // and spaces that it would accept.
        if (indexText.empty() || indexText.size() > 6 ||
            indexText.find_first_not_of("0123456789") != std::string_view::npos)
            Malformed();
        // "{0:}" is refused here because Format could not tell its empty specifier from a plain
        // "{0}".
        if (colon != std::string_view::npos && spec.empty()) Malformed();
        size_t index = std::stoul(std::string(indexText));
        if (index >= list.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        out += list[index]->Format(spec);
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace engine::ui
