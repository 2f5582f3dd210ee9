#pragma once
// Enum names for content files, save files and logs. Declare them once next to the enum:
//   ENGINE_ENUM_NAMES(game::WalletService::ResourceType, Coin, TimerConsumable, HintConsumable)
// (at global scope). Values keep whatever numbers the enum itself gives them.
#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class E>
struct EnumNames;  // specialised by ENGINE_ENUM_NAMES

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Values();
    EnumNames<E>::Joined();
};

namespace detail {
std::vector<std::string> SplitEnumNames(std::string_view joined);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
}  // namespace detail

template <NamedEnum E>
const std::vector<std::string>& EnumNameList() {
    static const std::vector<std::string> names = detail::SplitEnumNames(EnumNames<E>::Joined());
    return names;
}

template <NamedEnum E>
std::span<const E> EnumValues() {
    return EnumNames<E>::Values();
}

// The declared name, or the number when the value has no name.
template <NamedEnum E>
std::string EnumToString(E value) {
    auto values = EnumValues<E>();
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return EnumNameList<E>()[i];
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view name, bool ignoreCase = false) {
    auto values = EnumValues<E>();
    const auto& names = EnumNameList<E>();
    for (size_t i = 0; i < values.size(); ++i) {
        if (ignoreCase ? detail::EqualsIgnoreCase(names[i], name) : names[i] == name) return values[i];
    }
    return std::nullopt;
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(EnumType, ...)                          \
    template <>                                                   \
    struct engine::EnumNames<EnumType> {                          \
        static std::span<const EnumType> Values() {               \
            using enum EnumType;                                  \
            static constexpr EnumType values[] = {__VA_ARGS__};   \
            return values;                                        \
        }                                                         \
        static std::string_view Joined() { return #__VA_ARGS__; } \
    };
