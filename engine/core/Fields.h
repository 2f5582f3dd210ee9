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
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

template <class Owner, class Value>
struct FieldDecl {
    using OwnerType = Owner;
    using ValueType = Value;
    std::string_view name;
    Value Owner::*member;
};

template <class Owner, class Value>
constexpr FieldDecl<Owner, Value> Field(std::string_view name, Value Owner::*member) {
    return {name, member};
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
