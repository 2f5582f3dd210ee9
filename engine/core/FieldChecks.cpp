/*
 * Words the problems found in the fields of JSON content: unknown names, with a suggestion,
 * missing required values and numbers out of range. The functions return text or nothing and leave
 * reporting to the caller.
 */
#include "engine/core/FieldChecks.h"

#include <algorithm>
#include <cctype>

namespace engine::detail {
namespace {

// Lower case, without underscores: "_levelFinal" and "LevelFinal" are the same name to a reader.
std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Counts the insertions, deletions and replacements that turn a into b, keeping a single row of
// the table. Before it is overwritten, row[j] holds the value from the row above, and diagonal
// holds that row's value at j - 1. "gold" and "glod" are 2 apart.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string NumberText(double value) {
    char text[64];
    // Writes the shortest text that reads back as the same value, such as "0.1"; to_chars adds no
    // terminator, so the end pointer sets the length.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

// The result is a view of the text behind declared, which must outlive it.
std::optional<std::string_view> NearestName(std::string_view key,
                                            const std::vector<std::string_view>& declared) {
    const std::string folded = Folded(key);
    std::optional<std::string_view> best;
    size_t bestScore = 0;
    for (std::string_view name : declared) {
        const std::string other = Folded(name);
        size_t score = EditDistance(folded, other);
        const size_t shorter = std::min(folded.size(), other.size());
        // "LevelConfig" for "_config": one name inside the other reads as the same field.
        const bool contains = shorter >= 3 && (folded.find(other) != std::string::npos ||
                                               other.find(folded) != std::string::npos);
        // "config" is 5 edits from "levelconfig", over the limit of 11 / 3 = 3, so without this
        // cap it would be rejected.
        if (contains) score = std::min<size_t>(score, 1);
        const size_t limit = std::max<size_t>(2, std::max(folded.size(), other.size()) / 3);
        // Nothing in common is no hint, however short the names.
        if (score > limit || score >= std::max(folded.size(), other.size())) continue;
        // On a tie the name declared first wins.
        if (!best || score < bestScore) {
            best = name;
            bestScore = score;
        }
    }
    return best;
}

std::string UnknownFieldProblem(std::string_view key, const std::vector<std::string_view>& declared) {
    std::string problem = "unknown field";
    if (auto nearest = NearestName(key, declared))
        problem += "; did you mean '" + std::string(*nearest) + "'?";
    return problem;
}

std::optional<std::string> RequiredProblem(const nlohmann::json& fields, std::string_view name,
                                           const FieldRules& rules) {
    if (!rules.required) return std::nullopt;
    if (!rules.unless.empty()) {
        auto waiver = fields.find(std::string(rules.unless));
        // Only a real boolean true lifts the rule; the string "true" or the number 1 does not.
        if (waiver != fields.end() && waiver->is_boolean() && waiver->get<bool>()) return std::nullopt;
    }
    const std::string rule =
        rules.unless.empty() ? "required" : "required unless '" + std::string(rules.unless) + "' is true";
    auto value = fields.find(std::string(name));
    if (value == fields.end()) return rule + ", but not given";
    if (value->is_null()) return rule + ", but null";
    // Numbers and booleans are never empty, so 0 and false count as given.
    const bool empty = value->is_string() ? value->get_ref<const std::string&>().empty()
                                          : (value->is_array() || value->is_object()) && value->empty();
    if (empty) return rule + ", but empty";
    return std::nullopt;
}

// Only words the message, as in "12 is outside the range 0..10"; the caller has already made the
// comparison.
std::string RangeProblem(const std::string& valueText, const FieldRules& rules) {
    return valueText + " is outside the range " + NumberText(rules.min) + ".." + NumberText(rules.max);
}

}  // namespace engine::detail
