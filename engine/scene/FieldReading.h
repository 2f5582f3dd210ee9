#pragma once
// Reads a JSON object of field values into a type with Fields(), reporting every bad value instead of
// stopping at the first: a level author fixing a scene sees all of its problems in one run.
// Fields the JSON does not mention keep their member initialisers.
#include <functional>
#include <string>

#include "engine/core/JsonCodec.h"

namespace engine {

// field is the path inside the value ("groups[1].Items[0]"); empty for the value as a whole.
using FieldProblemSink = std::function<void(const std::string& field, const std::string& problem)>;

namespace detail {
void ReportFieldException(const std::string& field, const FieldProblemSink& report);
}

template <class T>
void ReadDeclaredFields(T& target, const Json& fields, JsonReadContext& ctx, const FieldProblemSink& report) {
    if (!fields.is_object()) {
        report("", "expected an object of field values, got " + detail::JsonKindName(fields));
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool declared = false;
        if constexpr (HasFields<T>) {
            ForEachField(target, [&](std::string_view name, auto& value) {
                if (declared || name != it.key()) return;
                declared = true;
                using V = std::decay_t<decltype(value)>;
                try {
                    JsonCodec<V>::FromJson(*it, value, ctx);
                } catch (...) {
                    detail::ReportFieldException(it.key(), report);
                }
            });
        }
        if (!declared) report(it.key(), "unknown field");
    }
}

}  // namespace engine
