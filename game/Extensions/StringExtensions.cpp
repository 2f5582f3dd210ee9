/*
 * Turns numbers into short display texts, keeps the finished strings in static caches, and tests
 * text for white space. The PrettifyNumber overloads pick a thousands group, cut to one decimal
 * and go through GetCachedAppend to Cached, which looks up the affix first and the number second.
 * The int and float forms hand over to the unsigned or double form where the value allows it. The
 * caches and the scratch string are static state shared by the calls, with no lock.
 */
#include "game/Extensions/StringExtensions.h"

#include <bit>
#include <cmath>

#include "engine/core/TypeName.h"
#include "game/Extensions/NumberText.h"

namespace game::Extensions {

const std::array<std::string_view, 57> StringExtensions::_suffixes = {
    "",   "k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
    "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay",
    "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn",
    "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};
StringExtensions::CacheByText StringExtensions::_cachedAppendString;
StringExtensions::CacheByText StringExtensions::_cachedPrependString;
std::string StringExtensions::_stringBuilder;
std::unordered_map<std::type_index, std::string> StringExtensions::_cachedStateNames;

namespace {

// Index of the last entry of _suffixes. The two must change together, since the double form caps k
// here before indexing.
constexpr int kLastSuffix = 56;

// 10^e for e >= 0.
uint64_t PowerOfTen(int e) {
    // The result fits 64 bits up to e = 19. The largest use here is e = 17, for a 20-digit number
    // with k = 6.
    uint64_t p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

int DecimalDigits(uint64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Decodes one UTF-8 code point at text[i], advancing i; 0xFFFFFFFF for a malformed sequence.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return 0xFFFFFFFF;
    // Keeps the lead byte's payload: five bits before one following byte, four before two, three
    // before three. E2 80 83 gives 2, then 0x80, then 0x2003.
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i++]);
        if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

// Space, line and paragraph separators, plus tab, line feed, vertical tab, form feed, carriage return
// and next line.
bool IsWhiteSpace(uint32_t cp) {
    return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

}  // namespace

StringExtensions::NumberKey StringExtensions::KeyOf(double value) {
    // Keying on the bit pattern lets a NaN find its own entry again; compared as a double it would
    // never equal itself.
    return {false, std::bit_cast<uint64_t>(value)};
}

StringExtensions::NumberKey StringExtensions::KeyOf(uint64_t value) {
    return {true, value};
}

// The returned reference stays valid while the cache grows: unordered_map does not move its
// elements on a rehash, and no entry is erased here.
const std::string& StringExtensions::Cached(CacheByText& cache, std::string_view affix, NumberKey key,
                                            bool prepend, const std::string& numberText) {
    auto outer = cache.find(affix);
    if (outer == cache.end()) outer = cache.emplace(std::string(affix), NumberTexts{}).first;
    auto& texts = outer->second;
    auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    _stringBuilder.clear();
    if (prepend)
        _stringBuilder.append(affix).append(numberText);
    else
        _stringBuilder.append(numberText).append(affix);
    return texts.emplace(key, _stringBuilder).first->second;
}

const std::string& StringExtensions::GetCachedAppend(double value, std::string_view append) {
    return Cached(_cachedAppendString, append, KeyOf(value), false, NumberText(value));
}

const std::string& StringExtensions::GetCachedPrepend(double value, std::string_view prepend) {
    return Cached(_cachedPrependString, prepend, KeyOf(value), true, NumberText(value));
}

const std::string& StringExtensions::GetCachedPrepend(uint64_t value, std::string_view prepend) {
    return Cached(_cachedPrependString, prepend, KeyOf(value), true, NumberText(value));
}

const std::string& StringExtensions::PrettifyNumber(uint64_t number) {
    if (number < 1000) return GetCachedAppend(static_cast<double>(number), "");
    // Whole-number arithmetic: no rounding can push 999,999 up into the next suffix.
    const int k = (DecimalDigits(number) - 1) / 3;
    // Dividing by 10^(3k-1) leaves one extra digit for the decimal: 999999 has k = 1, gives 9999
    // and reads "999.9k".
    const uint64_t tenths = number / PowerOfTen(3 * k - 1);
    return GetCachedAppend(static_cast<double>(tenths) / 10.0, _suffixes[static_cast<size_t>(k)]);
}

const std::string& StringExtensions::PrettifyNumber(double number) {
    // The negated test also catches NaN. Infinity has to leave here because it has no finite group
    // for the loops below to settle on.
    if (!(number >= 1000) || std::isinf(number)) return GetCachedAppend(number, "");
    int k = static_cast<int>(std::floor(std::log10(number))) / 3;
    // log10 may land a hair off at exact powers of ten; settle k on the thousands group it belongs to.
    while (k > 1 && number < std::pow(10.0, 3.0 * k))
        --k;
    while (number >= std::pow(10.0, 3.0 * (k + 1)))
        ++k;
    // 1e171 belongs to group 57, so it is held at 56 and its leading number grows past 999
    // instead.
    k = std::min(k, kLastSuffix);
    const double tenths = std::floor(number / std::pow(10.0, 3.0 * k) * 10.0);
    return GetCachedAppend(tenths / 10.0, _suffixes[static_cast<size_t>(k)]);
}

const std::string& StringExtensions::PrettifyNumber(int number) {
    // A direct cast to uint64_t would wrap a negative number to a huge one.
    if (number < 0) return GetCachedAppend(static_cast<double>(number), "");
    return PrettifyNumber(static_cast<uint64_t>(number));
}

const std::string& StringExtensions::PrettifyNumber(float number) {
    // Only a value the unsigned form can hold is converted to it; anything else would be undefined.
    if (number >= 0 && number < 18446744073709551616.0f) return PrettifyNumber(static_cast<uint64_t>(number));
    return PrettifyNumber(std::trunc(static_cast<double>(number)));
}

const std::string& StringExtensions::GetStateName(std::type_index type) {
    auto it = _cachedStateNames.find(type);
    if (it == _cachedStateNames.end())
        it = _cachedStateNames.emplace(type, engine::ShortTypeName(engine::Demangle(type.name()))).first;
    return it->second;
}

bool StringExtensions::IsNullOrWhitespace(const char* text) {
    // Null is tested first because building a string_view from a null pointer is undefined.
    return text == nullptr || IsNullOrWhitespace(std::string_view(text));
}

bool StringExtensions::IsNullOrWhitespace(std::string_view text) {
    // An empty text skips the loop and counts as blank. A malformed sequence decodes to
    // 0xFFFFFFFF, which is not white space, so the answer is false.
    for (size_t i = 0; i < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, i))) return false;
    return true;
}

}  // namespace game::Extensions
