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

// Also reports what breaks a field's rules (Fields.h): a required field not given, a number outside
// its range, and an unknown key with the declared name nearest to it.
template <class T>
void ReadDeclaredFields(T& target, const Json& fields, JsonReadContext& ctx, const FieldProblemSink& report) {
    if (!fields.is_object()) {
        report("", "expected an object of field values, got " + detail::JsonKindName(fields));
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool declared = false;
        if constexpr (HasFields<T>) {
            ForEachFieldDecl<T>([&](const auto& decl) {
                if (declared || decl.name != it.key()) return;
                declared = true;
                auto& value = target.*(decl.member);
                using V = std::decay_t<decltype(value)>;
                try {
                    JsonCodec<V>::FromJson(*it, value, ctx);
                    if (auto problem = detail::OutOfRange(decl.rules, value)) report(it.key(), *problem);
                } catch (...) {
                    detail::ReportFieldException(it.key(), report);
                }
            });
            if (!declared)
                report(it.key(), detail::UnknownFieldProblem(it.key(), detail::DeclaredNames<T>()));
        } else {
            report(it.key(), "unknown field");
        }
    }
    if constexpr (HasFields<T>) {
        ForEachFieldDecl<T>([&](const auto& decl) {
            if (auto problem = detail::RequiredProblem(fields, decl.name, decl.rules))
                report(std::string(decl.name), *problem);
        });
    }
}

}  // namespace engine
