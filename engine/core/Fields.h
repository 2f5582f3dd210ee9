#pragma once
// A type declares its fields once; scene files, save files and the validator all read that declaration.
//
//   struct ProgressData {
//       bool IsFirstLaunch = true;   // the member initialiser is the default
//       int Level = 0;
//       static constexpr auto Fields() {
//           return std::tuple{engine::Field("IsFirstLaunch", &ProgressData::IsFirstLaunch),
//                             engine::Field("Level", &ProgressData::Level)};
//       }
//   };
//
// A derived type extends its base's list: std::tuple_cat(Base::Fields(), std::tuple{...}).
//
// A content field can also say what a level author must give it; the scene loader and the validator
// report a value that breaks the rule, naming file, object and field:
//
//   engine::Field("_config", &CookingGameController::_config).Required()  // given, not null or empty
//   engine::Field("_targets", &DragToTarget::_targets).RequiredUnless("isClick")  // unless that is true
//   engine::Field("volume", &AudioSource::volume).Range(0, 1)       // a number within 0..1
//
// Save files do not check the rules: a record from an older version keeps its defaults.
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

// What a content file must give a field. Unranged fields take any value of their type.
struct FieldRules {
    bool required = false;
    std::string_view unless;  // a bool field of the same type whose true value waives `required`
    bool ranged = false;
    double min = 0;
    double max = 0;
};

template <class Owner, class Value>
struct FieldDecl {
    using OwnerType = Owner;
    using ValueType = Value;
    std::string_view name;
    Value Owner::*member;
    FieldRules rules{};

    constexpr FieldDecl Required() const {
        FieldDecl copy = *this;
        copy.rules.required = true;
        return copy;
    }
    constexpr FieldDecl RequiredUnless(std::string_view boolField) const {
        FieldDecl copy = Required();
        copy.rules.unless = boolField;
        return copy;
    }
    constexpr FieldDecl Range(double min, double max) const {
        static_assert(std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>,
                      "only a number field has a range");
        FieldDecl copy = *this;
        copy.rules.ranged = true;
        copy.rules.min = min;
        copy.rules.max = max;
        return copy;
    }
};

template <class Owner, class Value>
constexpr FieldDecl<Owner, Value> Field(std::string_view name, Value Owner::*member) {
    return {name, member, {}};
}

template <class T>
concept HasFields = requires {
    T::Fields();
};

// Calls visit(name, member&) for each declared field of obj, in declaration order.
template <HasFields T, class Visitor>
void ForEachField(T& obj, Visitor&& visit) {
    std::apply([&](const auto&... decl) { (visit(decl.name, obj.*(decl.member)), ...); }, T::Fields());
}

template <HasFields T, class Visitor>
void ForEachField(const T& obj, Visitor&& visit) {
    std::apply([&](const auto&... decl) { (visit(decl.name, obj.*(decl.member)), ...); }, T::Fields());
}

// Calls visit(decl) for each declaration, without an object.
template <HasFields T, class Visitor>
void ForEachFieldDecl(Visitor&& visit) {
    std::apply([&](const auto&... decl) { (visit(decl), ...); }, T::Fields());
}

}  // namespace engine
