/*
 * Words the errors for values that do not fit their field, and converts colours to and from JSON.
 * A reader throws a FieldError, often with an empty path; the records, lists and maps around it
 * catch that and call Rethrow to put their own key or index in front, so the path grows from the
 * inside out.
 */
#include "engine/core/JsonCodec.h"

#include <cstdio>

namespace engine {
namespace detail {

std::string JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

void ThrowKind(const char* expected, const Json& got) {
    throw FieldError("", std::string("expected ") + expected + ", got " + JsonKindName(got));
}

// An index joins without a dot: "list" and "[2]" give "list[2]", and "field" added to that gives
// "list[2].field".
std::string JoinPath(const std::string& parent, const std::string& child) {
    if (parent.empty()) return child;
    if (child.empty()) return parent;
    if (child.front() == '[') return parent + child;
    return parent + "." + child;
}

// Builds a new error from path and bare problem, because the message inside e already has the
// shorter path worked in.
void Rethrow(const FieldError& e, const std::string& prefix) {
    throw FieldError(JoinPath(prefix, e.Path()), e.Problem());
}

}  // namespace detail

Json JsonCodec<Color>::ToJson(const Color& c) {
    return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void JsonCodec<Color>::FromJson(const Json& j, Color& c, JsonReadContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (ok) {
            // Six digits fill three values and leave a at 255; "#ffcc0080" fills four, with a =
            // 128.
            n = std::sscanf(s.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a);
            ok = n >= 3;
        }
        if (!ok)
            throw FieldError("", "expected a colour like \"#ffcc00\" or \"#ffcc0080\", got \"" + s + "\"");
        c = Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                             static_cast<uint8_t>(a));
        return;
    }
    if (!j.is_object()) detail::ThrowKind("a colour", j);
    // Reading into a copy keeps c unchanged when a channel throws; channels absent from the object
    // keep the value c came with.
    Color out = c;
    for (auto [key, target] : {std::pair{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        try {
            *target = detail::ReadFloat<float>(*it);
        } catch (const FieldError& e) {
            detail::Rethrow(e, key);
        }
    }
    c = out;
}

}  // namespace engine
