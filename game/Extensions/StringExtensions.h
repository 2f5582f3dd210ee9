#pragma once
// Short number texts ("1.2k", "3M"), cached number texts with a prefix or suffix, short type names and a
// white-space test. The caches only grow: a repeated value builds no new text. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace game::Extensions {

class StringExtensions {
public:
    StringExtensions() = delete;

    // Below 1000 the number itself; otherwise the number divided by 1000^k, cut (not rounded) to one
    // decimal, followed by suffix k ("", "k", "M", "B", "T", "aa" ... "az", "ba" ... "bz"), k being the
    // number of whole thousands groups: 1234 gives "1.2k", 1000000 gives "1M".
    static const std::string& PrettifyNumber(uint64_t number);
    // Numbers too large for the last suffix keep it ("bz") with a larger leading number; negative numbers,
    // NaN and infinities are written as themselves.
    static const std::string& PrettifyNumber(double number);
    // Whole numbers: a negative one is written as itself.
    static const std::string& PrettifyNumber(int number);
    // The whole part, as the unsigned form; negative, NaN and out-of-range values go through the double form.
    static const std::string& PrettifyNumber(float number);

    // The number's text followed by append, built once per (append, value).
    static const std::string& GetCachedAppend(double value, std::string_view append);
    // prepend followed by the number's text, built once per (prepend, value).
    static const std::string& GetCachedPrepend(double value, std::string_view prepend);
    static const std::string& GetCachedPrepend(uint64_t value, std::string_view prepend);

    // The type's name without its namespaces ("game::Levels::ProgressData" -> "ProgressData"), cached.
    static const std::string& GetStateName(std::type_index type);
    template <class T>
    static const std::string& GetStateName() {
        return GetStateName(std::type_index(typeid(T)));
    }

    // True for none (a null pointer), empty, or white space only (Unicode white space in UTF-8).
    static bool IsNullOrWhitespace(const char* text);
    static bool IsNullOrWhitespace(std::string_view text);

private:
    // A number as a cache key: the unsigned and the floating forms are kept apart so that large whole
    // numbers never share an entry with the double nearest to them.
    struct NumberKey {
        bool isUnsigned;
        uint64_t bits;
        friend bool operator==(const NumberKey&, const NumberKey&) = default;
    };
    struct NumberKeyHash {
        size_t operator()(const NumberKey& k) const { return std::hash<uint64_t>()(k.bits) ^ k.isUnsigned; }
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using NumberTexts = std::unordered_map<NumberKey, std::string, NumberKeyHash>;
    using CacheByText = std::unordered_map<std::string, NumberTexts, TextHash, std::equal_to<>>;

    static const std::string& Cached(CacheByText& cache, std::string_view affix, NumberKey key, bool prepend,
                                     const std::string& numberText);
    static NumberKey KeyOf(double value);
    static NumberKey KeyOf(uint64_t value);

    static const std::array<std::string_view, 57> _suffixes;
    static CacheByText _cachedAppendString;
    static CacheByText _cachedPrependString;
    static std::string _stringBuilder;
    static std::unordered_map<std::type_index, std::string> _cachedStateNames;
};

}  // namespace game::Extensions
