#pragma once
// The checks behind a field's rules (Fields.h) and the words a level author reads when one fails.
// Content readers call them; save files never do.
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"

namespace engine::detail {

// "unknown field", with the nearest declared name when one is close enough to be a slip of the
// keyboard ("unknown field; did you mean '_levelFinal'?").
std::string UnknownFieldProblem(std::string_view key, const std::vector<std::string_view>& declared);

// The declared name nearest to key, if any is near: the same letters but for case and underscores,
// one name holding the other, or a few letters apart.
std::optional<std::string_view> NearestName(std::string_view key,
                                            const std::vector<std::string_view>& declared);

// Why a required field does not count as given in the object of field values `fields`; none when it
// does, or when the rule is waived by its `unless` field being true there.
std::optional<std::string> RequiredProblem(const nlohmann::json& fields, std::string_view name,
                                           const FieldRules& rules);

std::string RangeProblem(const std::string& valueText, const FieldRules& rules);

template <class T>
std::vector<std::string_view> DeclaredNames() {
    std::vector<std::string_view> names;
    ForEachFieldDecl<T>([&](const auto& decl) { names.push_back(decl.name); });
    return names;
}

// The problem of a value outside its field's range; none for a value within it or an unranged field.
template <class V>
std::optional<std::string> OutOfRange(const FieldRules& rules, const V& value) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        if (!rules.ranged) return std::nullopt;
        const double v = static_cast<double>(value);
        if (v >= rules.min && v <= rules.max) return std::nullopt;
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return RangeProblem(std::string(text, end), rules);
    } else {
        return std::nullopt;
    }
}

}  // namespace engine::detail
