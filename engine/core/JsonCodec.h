#pragma once
// Conversion of field values to and from JSON, driven by the field declarations (Fields.h).
// Scene files and the JSON save form use it; the binary save form is CBOR of the same JSON value.
//
// Supported: bool, integers, floats, std::string, named enums (by name), glm vectors (arrays),
// Color ({"r","g","b","a"} or "#rrggbb[aa]"), std::vector, std::map (enum or string keys -> object),
// std::optional (null when empty) and records with Fields(). Other kinds (handles, assets,
// reactive values) add a JsonCodec specialisation.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldChecks.h"
#include "engine/core/Fields.h"

namespace engine {

using Json = nlohmann::json;

// A value in a file that does not fit its field. Path is "field", "list[2].field" and so on.
class FieldError : public Error {
public:
    FieldError(std::string path, std::string problem)
        : Error((path.empty() ? std::string() : "field '" + path + "': ") + problem),
          _path(std::move(path)),
          _problem(std::move(problem)) {}
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path, _problem;
};

// What reading needs beyond the JSON: where references point. The default allows no references.
class JsonReadContext {
public:
    virtual ~JsonReadContext() = default;
    // Strict reading refuses keys the record does not declare (content files); saves ignore them.
    bool strict = false;
};

template <class V, class Enable = void>
struct JsonCodec;  // ToJson(const V&) -> Json, FromJson(const Json&, V&, JsonReadContext&)

namespace detail {
std::string JsonKindName(const Json& j);
[[noreturn]] void ThrowKind(const char* expected, const Json& got);
std::string JoinPath(const std::string& parent, const std::string& child);
// Prefixes a FieldError's path (used while unwinding through records and lists).
[[noreturn]] void Rethrow(const FieldError& e, const std::string& prefix);

// A JSON number as F. A value F cannot hold is an error, not a conversion (out-of-range
// floating-point conversion is undefined behaviour).
template <class F>
F ReadFloat(const Json& j) {
    if (!j.is_number()) ThrowKind("a number", j);
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
        throw FieldError("", "number out of range");
    return static_cast<F>(d);
}
}  // namespace detail

template <class V>
Json ToJson(const V& value) {
    return JsonCodec<V>::ToJson(value);
}

template <class V>
void FromJson(const Json& j, V& value, JsonReadContext& ctx) {
    JsonCodec<V>::FromJson(j, value, ctx);
}

template <class V>
void FromJson(const Json& j, V& value) {
    JsonReadContext ctx;
    JsonCodec<V>::FromJson(j, value, ctx);
}

template <>
struct JsonCodec<bool> {
    static Json ToJson(bool v) { return v; }
    static void FromJson(const Json& j, bool& v, JsonReadContext&) {
        if (!j.is_boolean()) detail::ThrowKind("a bool", j);
        v = j.get<bool>();
    }
};

template <class I>
struct JsonCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static Json ToJson(I v) { return v; }
    static void FromJson(const Json& j, I& v, JsonReadContext&) {
        if (j.is_number_integer()) {
            if constexpr (std::is_signed_v<I>) {
                auto x = j.get<long long>();
                if (j.is_number_unsigned() &&
                    j.get<unsigned long long>() >
                        static_cast<unsigned long long>(std::numeric_limits<I>::max()))
                    throw FieldError("", "number out of range");
                if (x < static_cast<long long>(std::numeric_limits<I>::min()) ||
                    x > static_cast<long long>(std::numeric_limits<I>::max()))
                    throw FieldError("", "number out of range");
                v = static_cast<I>(x);
            } else {
                if (!j.is_number_unsigned() || j.get<unsigned long long>() > std::numeric_limits<I>::max())
                    throw FieldError("", "number out of range");
                v = static_cast<I>(j.get<unsigned long long>());
            }
            return;
        }
        detail::ThrowKind("a whole number", j);
    }
};

template <class F>
struct JsonCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static Json ToJson(F v) { return v; }
    static void FromJson(const Json& j, F& v, JsonReadContext&) { v = detail::ReadFloat<F>(j); }
};

template <>
struct JsonCodec<std::string> {
    static Json ToJson(const std::string& v) { return v; }
    static void FromJson(const Json& j, std::string& v, JsonReadContext&) {
        if (!j.is_string()) detail::ThrowKind("a text", j);
        v = j.get<std::string>();
    }
};

template <NamedEnum E>
struct JsonCodec<E> {
    static Json ToJson(E v) { return EnumToString(v); }
    static void FromJson(const Json& j, E& v, JsonReadContext&) {
        if (!j.is_string()) detail::ThrowKind("an enum name", j);
        auto parsed = EnumFromString<E>(j.get<std::string>());
        if (!parsed) {
            std::string names;
            for (const auto& n : EnumNameList<E>())
                names += (names.empty() ? "" : ", ") + n;
            throw FieldError(
                "", "unknown value \"" + j.get<std::string>() + "\" (expected one of " + names + ")");
        }
        v = *parsed;
    }
};

template <int N>
struct JsonCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static Json ToJson(const V& v) {
        Json j = Json::array();
        for (int i = 0; i < N; ++i)
            j.push_back(v[i]);
        return j;
    }
    static void FromJson(const Json& j, V& v, JsonReadContext&) {
        // Shorter arrays are allowed for vectors: [x, y] for a position keeps z.
        if (!j.is_array() || j.size() < 2 || j.size() > static_cast<size_t>(N))
            throw FieldError("", "expected an array of 2 to " + std::to_string(N) + " numbers, got " +
                                     detail::JsonKindName(j));
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                v[static_cast<int>(i)] = detail::ReadFloat<float>(j[i]);
            } catch (const FieldError& e) {
                detail::Rethrow(e, "[" + std::to_string(i) + "]");
            }
        }
    }
};

template <>
struct JsonCodec<Color> {
    static Json ToJson(const Color& c);
    static void FromJson(const Json& j, Color& c, JsonReadContext&);
};

template <class V>
struct JsonCodec<std::vector<V>> {
    static Json ToJson(const std::vector<V>& list) {
        Json j = Json::array();
        for (const auto& item : list)
            j.push_back(JsonCodec<V>::ToJson(item));
        return j;
    }
    static void FromJson(const Json& j, std::vector<V>& list, JsonReadContext& ctx) {
        if (!j.is_array()) detail::ThrowKind("a list", j);
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                JsonCodec<V>::FromJson(j[i], out[i], ctx);
            } catch (const FieldError& e) {
                detail::Rethrow(e, "[" + std::to_string(i) + "]");
            }
        }
        list = std::move(out);
    }
};

// std::vector<bool> packs its bits, so it cannot hand out a bool& per element.
template <>
struct JsonCodec<std::vector<bool>> {
    static Json ToJson(const std::vector<bool>& list) {
        Json j = Json::array();
        for (bool item : list)
            j.push_back(item);
        return j;
    }
    static void FromJson(const Json& j, std::vector<bool>& list, JsonReadContext& ctx) {
        if (!j.is_array()) detail::ThrowKind("a list", j);
        std::vector<bool> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            bool value = false;
            try {
                JsonCodec<bool>::FromJson(j[i], value, ctx);
            } catch (const FieldError& e) {
                detail::Rethrow(e, "[" + std::to_string(i) + "]");
            }
            out[i] = value;
        }
        list = std::move(out);
    }
};

template <class K, class V>
struct JsonCodec<std::map<K, V>> {
    static_assert(std::is_same_v<K, std::string> || NamedEnum<K>, "map keys are texts or named enums");
    static std::string KeyText(const K& k) {
        if constexpr (std::is_same_v<K, std::string>)
            return k;
        else
            return EnumToString(k);
    }
    static Json ToJson(const std::map<K, V>& map) {
        Json j = Json::object();
        for (const auto& [k, v] : map)
            j[KeyText(k)] = JsonCodec<V>::ToJson(v);
        return j;
    }
    static void FromJson(const Json& j, std::map<K, V>& map, JsonReadContext& ctx) {
        if (!j.is_object()) detail::ThrowKind("an object", j);
        std::map<K, V> out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else {
                auto parsed = EnumFromString<K>(it.key());
                if (!parsed) throw FieldError(it.key(), "unknown key");
                key = *parsed;
            }
            try {
                JsonCodec<V>::FromJson(it.value(), out[key], ctx);
            } catch (const FieldError& e) {
                detail::Rethrow(e, it.key());
            }
        }
        map = std::move(out);
    }
};

template <class V>
struct JsonCodec<std::optional<V>> {
    static Json ToJson(const std::optional<V>& v) { return v ? JsonCodec<V>::ToJson(*v) : Json(nullptr); }
    static void FromJson(const Json& j, std::optional<V>& v, JsonReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        V value{};
        JsonCodec<V>::FromJson(j, value, ctx);
        v = std::move(value);
    }
};

// Records: an object keyed by field name. Missing keys keep the record's defaults.
template <HasFields R>
struct JsonCodec<R> {
    static Json ToJson(const R& record) {
        Json j = Json::object();
        ForEachField(record, [&](std::string_view name, const auto& value) {
            using V = std::decay_t<decltype(value)>;
            j[std::string(name)] = JsonCodec<V>::ToJson(value);
        });
        return j;
    }
    static void FromJson(const Json& j, R& record, JsonReadContext& ctx) {
        if (!j.is_object()) detail::ThrowKind("an object", j);
        if (ctx.strict) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool known = false;
                ForEachFieldDecl<R>([&](const auto& decl) { known = known || decl.name == it.key(); });
                if (!known)
                    throw FieldError(it.key(),
                                     detail::UnknownFieldProblem(it.key(), detail::DeclaredNames<R>()));
            }
        }
        // Content files also keep the fields' rules; saves read what they find.
        ForEachFieldDecl<R>([&](const auto& decl) {
            const std::string name(decl.name);
            auto it = j.find(name);
            if (ctx.strict) {
                if (auto problem = detail::RequiredProblem(j, decl.name, decl.rules))
                    throw FieldError(name, *problem);
            }
            if (it == j.end()) return;
            auto& value = record.*(decl.member);
            using V = std::decay_t<decltype(value)>;
            try {
                JsonCodec<V>::FromJson(*it, value, ctx);
            } catch (const FieldError& e) {
                detail::Rethrow(e, name);
            }
            if (ctx.strict) {
                if (auto problem = detail::OutOfRange(decl.rules, value)) throw FieldError(name, *problem);
            }
        });
    }
};

}  // namespace engine
