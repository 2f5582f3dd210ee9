#pragma once
// Composite formatting for labels: "{0}" writes argument 0, "{1:00}" writes argument 1 as an integer
// padded with leading zeros to at least two digits (as many zeros as the format gives: "{0:000}" pads
// to three). "{{" and "}}" write one brace. Negative numbers keep their sign in front of the padding
// ("-03"); a real number under a zero format is first rounded half away from zero (5.5 -> "06").
// A malformed format, an argument index past the end or another format string throws FormatException.
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::ui {

class FormatArg {
public:
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)FormatArg(T v)
        : _value(static_cast<long long>(v)) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(bool v) : _value(std::string(v ? "True" : "False")) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}
    FormatArg(const char* v) : _value(std::string(v)) {}

    // The argument under a format string ("" for plain "{n}").
    std::string Format(std::string_view spec) const;

private:
    std::variant<long long, float, double, std::string> _value;
};

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace engine::ui
